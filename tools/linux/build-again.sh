#!/usr/bin/env bash
# For tools/release.sh: builds packages of the sources SRC once more, as
# their test command built them, in this week's chroot through the package
# definition: "arm64", the arm64 Debian package (tools/test-arm64.sh's
# chroot), into OUT/packages; "bundles", the self-contained packages for
# x86_64 and aarch64 (tools/test-bundles.sh's Debian 11 chroot, against the
# cached Qt builds), into OUT/linux-x86_64/packages and
# OUT/linux-aarch64/packages. Needs root, or sudo.
# usage: tools/linux/build-again.sh arm64|bundles SRC OUT
set -euo pipefail
[ $# -eq 3 ] && [[ $1 =~ ^(arm64|bundles)$ ]] ||
    { echo "usage: tools/linux/build-again.sh arm64|bundles SRC OUT" >&2; exit 2; }
what=$1 src=$(realpath -e "$2") out=$(realpath -m "$3")
cd "$(dirname "$0")/../.."
repo=$PWD
if [ "$(id -u)" -ne 0 ]; then
    exec sudo ${QUORVANE_CACHE:+QUORVANE_CACHE="$QUORVANE_CACHE"} bash "$repo/tools/linux/build-again.sh" \
        "$what" "$src" "$out"
fi
for lib in stage cache chroot chroot-build arm64 bundle-chroot; do source "tools/lib/$lib.sh"; done
cache=$(cache_root)
work=
trap 'status=$?; set +e; cleanup; exit $status' EXIT
new_work
root=$work/chroot
if [ "$what" = arm64 ]; then
    release=bookworm
    arm64_chroot "$root"
else
    release=bullseye
    bundle_chroot "$root"
    bundle_give_translations "$root"
    qt_x86_64=$(bundle_give_qt "$root" x86_64)
    qt_aarch64=$(bundle_give_qt "$root" aarch64)
fi
mkdir -p "$root/home/tester/quorvane"
cp -a "$src/." "$root/home/tester/quorvane/"
chroot "$root" chown -R tester:tester /home/tester/quorvane
if [ "$what" = arm64 ]; then
    arm64_build "$root" "$out"
else
    for arch in x86_64 aarch64; do
        bundle_build "$root" "$arch" "$qt_x86_64" "$qt_aarch64" "$out/linux-$arch"
    done
fi
give_back "$out"
