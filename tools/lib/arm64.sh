# Sourced by tools/test-arm64.sh and tools/linux/build-again.sh (the
# release's second build), after tools/lib/stage.sh and tools/lib/chroot.sh:
# the Debian 12 chroot in which the arm64 package is cross-built and its
# suite runs under qemu-user. Defines functions only;
# uses the caller's cache, work and repo, as tools/lib/chroot.sh does.
#
# arm64_chroot ROOT: this week's chroot, unpacked at ROOT (and made first, if
#     this week has none): Debian 12 for amd64 with arm64 beside it
#     (multiarch), Debian's cross compiler, Qt 6 for both (the build
#     machine's runs the icon writer and Qt's tools), qemu-user, and what the
#     suite and the package test use; the user tester.
# arm64_chroot_name: the file name of this week's chroot tarball, which
#     SYSTEM records: a release can build the package again only in it.
# arm64_build ROOT OUT [--suite]: builds the arm64 package of the sources in
#     ~tester/quorvane of ROOT (copy_work_tree, or a copy of the release's),
#     as tester, through the package definition (tools/lib/packages.sh),
#     with the suite under qemu if asked (tools/linux/arm64-build.sh), and
#     copies the package, the SYSTEM lines of the build (with the chroot's
#     name) and the screenshots to OUT.

_arm64_key() {
    # Remade every week, like the other chroots, and when how it is made changes.
    echo "$(date -u +%G-w%V)-$(cat "$repo/tools/lib/arm64.sh" "$repo/tools/lib/chroot.sh" | sha256sum | cut -c1-12)"
}

arm64_chroot_name() {
    echo "cross-arm64-bookworm-$(_arm64_key).tar"
}

arm64_chroot() {
    # The German locale too: the number tests read numbers under it.
    key=$(_arm64_key) cached_tarball cross-arm64 bookworm tar --architectures=amd64,arm64 \
        --include=build-essential,crossbuild-essential-arm64,cmake,git,dpkg-dev,file,qemu-user-static \
        --include=qt6-base-dev,qt6-base-dev:arm64,qt6-base-dev-tools,qt6-qpa-plugins:arm64,qt6-wayland:arm64 \
        --include=fonts-noto-cjk,qt6-translations-l10n,locales,xvfb,xauth,x11-utils \
        --include=lintian,man-db,desktop-file-utils,appstream \
        --customize-hook='sed -i "s/^# *\(\(zh_CN\|en_US\|de_DE\).UTF-8 UTF-8\)/\1/" "$1/etc/locale.gen"' \
        --customize-hook='chroot "$1" locale-gen' \
        --customize-hook='chroot "$1" useradd --create-home --shell /bin/bash tester' || return
    open_chroot "$tarball" "$1"
}

arm64_build() {
    local root=$1 out=$2 suite=${3:-}
    chroot "$root" runuser -l tester -c "cd ~/quorvane && bash tools/linux/arm64-build.sh build-arm64 $suite" ||
        return
    take_build "$root/home/tester/quorvane/build-arm64" "$out" "$(arm64_chroot_name)"
}
