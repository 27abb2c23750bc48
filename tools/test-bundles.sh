#!/usr/bin/env bash
# usage: bash tools/test-bundles.sh
# Installs what is missing, builds the self-contained Linux packages (x86_64 and aarch64) in a Debian 11 chroot as a release does, and tests them in fresh systems.
#
# The chroot (tools/lib/bundle-chroot.sh) is Debian 11 for amd64 with arm64
# beside it. Our Qt 5.15 is built there once for each architecture
# (tools/linux/qt/build-qt5.sh, cached). Then, as a normal user, each
# package is built through the package definition (tools/lib/packages.sh) in
# build-bundle-ARCH/, and the whole suite runs (tools/linux/bundle-build.sh;
# aarch64 under qemu-user, with the fast-math check of the calculations).
# Then each folder is unpacked as a new user would, into a folder named in
# Chinese with blanks, in fresh systems without Qt that have only what
# docs/linux-packaging.md names as the requirements: Debian 11, 12 and 13
# for x86_64, and Debian 12 and 13 arm64 systems under qemu-user for
# aarch64. There it must start, map its 857x414 window on an Xvfb with its
# Chinese captions drawn (read back by OCR), and give Qt's own texts in
# Chinese. The x86_64 app-store .deb is installed with apt and removed in
# fresh Debian 11, 12 and 13 systems, leaving nothing. When everything
# passed on a clean checkout that did not change during the run, the
# packages are kept as the commit's tested ones, for tools/release.sh.
# Needs root (it mounts and chroots), or sudo.
set -euo pipefail
source "$(dirname "$0")/lib/help.sh"
answer_help "$0" "$@"
[ $# -eq 0 ] || { echo "usage: bash tools/test-bundles.sh (see --help)" >&2; exit 2; }
cd "$(dirname "$0")/.."
repo=$PWD
source tools/lib/cache.sh
if [ "$(id -u)" -ne 0 ]; then
    exec sudo ${QUORVANE_CACHE:+QUORVANE_CACHE="$QUORVANE_CACHE"} QUORVANE_TESTED_CACHE="$(cache_root)" \
        bash "$repo/tools/test-bundles.sh"
fi
for lib in stage configure packages tested chroot chroot-build bundle-chroot bundle-systems xvfb; do
    source "tools/lib/$lib.sh"
done
tested_begin "$repo"
cache=$(cache_root)
release=bullseye
work=
trap 'status=$?; set +e; xvfb_cleanup; cleanup; exit $status' EXIT
new_work

stage "installing what is missing"
tools/install-deps.sh bundles

stage "making or reusing this week's build chroot (Debian 11, amd64 with arm64)"
root=$work/bundle
bundle_chroot "$root"
bundle_give_translations "$root"
stage "our Qt 5.15 for x86_64 and aarch64 (built once, then cached: about 15 minutes each)"
qt_x86_64=$(bundle_give_qt "$root" x86_64)
qt_aarch64=$(bundle_give_qt "$root" aarch64)
copy_work_tree "$root"
for arch in x86_64 aarch64; do
    stage "building and testing the $arch package in the chroot, as tester (its own stages follow)"
    bundle_build "$root" "$arch" "$qt_x86_64" "$qt_aarch64" "build-bundle-$arch" --suite
done
close_chroots

start_xvfb 1280x800
for arch in x86_64 aarch64; do
    archive=$(ls build-bundle-$arch/packages/quorvane-*-linux-$arch.tar.xz)
    for system in $(bundle_systems "$arch"); do
        stage "$arch: unpacking $(basename "$archive") in a fresh $system with only the requirements"
        bundle_try_in_system "$arch" "$system" "$archive" "build-bundle-$arch/screenshots"
        close_chroots
    done
done
deb=$(ls build-bundle-x86_64/packages/org.quorvane.quorvane_*_amd64.deb)
for system in bullseye bookworm trixie; do
    stage "x86_64: installing and removing $(basename "$deb") in a fresh Debian $system"
    bundle_app_store_round_trip "$system" "$deb"
    close_chroots
done
bundle_app_store_layout build-bundle-aarch64/packages/org.quorvane.quorvane_*_arm64.deb

give_back build-bundle-x86_64 build-bundle-aarch64
for arch in x86_64 aarch64; do
    QUORVANE_CACHE=${QUORVANE_TESTED_CACHE:-$cache} tested_keep "linux-$arch" "build-bundle-$arch"
done
commit=$(git -c safe.directory="$repo" rev-parse HEAD)
record=$(QUORVANE_CACHE=${QUORVANE_TESTED_CACHE:-$cache} tested_folder "$commit" linux-x86_64)
if [ -d "$record" ]; then give_back "$(dirname "$record")"; fi
stage "self-contained packages: all done"
