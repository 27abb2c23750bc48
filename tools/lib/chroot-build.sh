# Sourced by the commands that build packages in a chroot (tools/test-arm64.sh,
# tools/test-bundles.sh and their release rebuilds). Defines functions only.
#
# take_build BUILT OUT CHROOT: copies what a build in the chroot made in
#     BUILT (its packages, its SYSTEM record and its screenshots, if any) to
#     OUT, owned by whoever copies them, not by the chroot's tester, and
#     names the chroot (its tarball) in OUT/SYSTEM.
# give_back PATH...: when run through sudo, hands what this made back to the
#     user who ran it, so that their own tools can write and remove it.

take_build() {
    local built=$1 out=$2 chroot=$3
    rm -rf "$out"
    mkdir -p "$out"
    cp -r --preserve=mode,timestamps "$built/packages" "$built/SYSTEM" "$out/" || return
    if [ -d "$built/tests/screenshots" ]; then
        cp -r --preserve=mode,timestamps "$built/tests/screenshots" "$out/" || return
    fi
    echo "chroot: $chroot" >>"$out/SYSTEM"
}

give_back() {
    [ -n "${SUDO_UID:-}" ] || return 0
    chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$@"
}
