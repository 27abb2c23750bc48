#!/usr/bin/env bash
# usage: bash tools/test-arm64.sh
# Installs what is missing, cross-builds Quorvane's arm64 Debian package in a Debian 12 chroot as a release does, and tests it under qemu-user.
#
# The chroot (tools/lib/arm64.sh) is Debian 12 for amd64 with arm64 beside
# it: Debian's cross compiler and arm64 Qt, and qemu-user, which runs the
# arm64 programs there. In it, as a normal user, the package is built through
# the package definition (tools/lib/packages.sh) in build-arm64/, and the
# whole suite runs under qemu-user (tools/linux/arm64-build.sh): the worked
# examples, prompts, panels and window offscreen, the command line, the
# window on an Xvfb, the package's checks (lintian among them), and the
# calculations once more from a build with fast and loose compiler flags.
# Then the package is unpacked, with what its Depends name and nothing else,
# into a Debian 12 arm64 system, where it runs under qemu-user until its
# window maps. When everything passed on a clean checkout that did not change
# during the run, the package is kept as the commit's tested one, for
# tools/release.sh. Needs root (it mounts and chroots), or sudo.
set -euo pipefail
source "$(dirname "$0")/lib/help.sh"
answer_help "$0" "$@"
[ $# -eq 0 ] || { echo "usage: bash tools/test-arm64.sh (see --help)" >&2; exit 2; }
cd "$(dirname "$0")/.."
repo=$PWD
source tools/lib/cache.sh
# As root, with root's cache for the chroots unless one is named (as
# tools/test-debian.sh), but the caller's for the tested package, which the
# caller's tools/release.sh reads.
if [ "$(id -u)" -ne 0 ]; then
    exec sudo ${QUORVANE_CACHE:+QUORVANE_CACHE="$QUORVANE_CACHE"} QUORVANE_TESTED_CACHE="$(cache_root)" \
        bash "$repo/tools/test-arm64.sh"
fi
for lib in stage configure packages tested chroot chroot-build arm64 xvfb; do source "tools/lib/$lib.sh"; done
tested_begin "$repo"
cache=$(cache_root)
# (The chroots share Debian 12's apt cache.)
release=bookworm
work=
trap 'status=$?; set +e; xvfb_cleanup; cleanup; exit $status' EXIT
new_work

stage "installing what is missing"
tools/install-deps.sh arm64

stage "making or reusing this week's arm64 build chroot (Debian 12, amd64 with arm64)"
root=$work/cross
arm64_chroot "$root"
copy_work_tree "$root"
stage "building and testing in the chroot, as tester (its own stages follow)"
arm64_build "$root" build-arm64 --suite
close_chroots
deb=$(ls build-arm64/packages/quorvane_*_arm64.deb)

stage "unpacking it, with what its Depends name, into a Debian 12 arm64 system"
# The names alone, with what they depend on: their versions are Debian 12's
# own, which dpkg-shlibdeps read in the chroot.
depends=$(dpkg-deb -f "$deb" Depends)
[[ $depends != *"|"* ]] || { echo "Depends has alternatives, which this check cannot unpack: $depends"; exit 1; }
depends=$(sed 's/([^)]*)//g; s/[[:space:]]//g' <<<"$depends")
system=$work/arm64
quietly mmdebstrap --variant=extract --architectures=arm64 --include="$depends" bookworm "$system" \
    "deb http://deb.debian.org/debian bookworm main" \
    "deb http://deb.debian.org/debian bookworm-updates main" \
    "deb http://deb.debian.org/debian-security bookworm-security main"
dpkg-deb -x "$deb" "$system"
# Run in that system, as its own root, by qemu-user (a static program of this
# machine's, put beside it): it finds the arm64 loader, libraries, plugins,
# fonts and texts where a real arm64 machine has them. The X server's socket
# reaches into it.
cp /usr/bin/qemu-aarch64-static "$system/usr/bin/"
install -d -m 1777 "$system/tmp"
install -d -m 0700 "$system/tmp/runtime"
mkdir -p "$system/proc" "$system/dev"
mount -t proc proc "$system/proc"
mount --bind /dev "$system/dev"
quorvane=("$(command -v chroot)" "$system" /usr/bin/qemu-aarch64-static /usr/bin/quorvane)
said=$(timeout 120 env -i PATH=/usr/bin:/bin HOME=/tmp XDG_RUNTIME_DIR=/tmp/runtime LANG=C.UTF-8 \
    "${quorvane[@]}" -platform offscreen --version)
[ "$said" = "涂装计算器 Quorvane 版本 $(dpkg-deb -f "$deb" Version)" ] ||
    { echo "in the arm64 system, --version said: $said"; exit 1; }
echo "--version: $said"

stage "starting it there under qemu-user until its window maps"
start_xvfb 1280x800
start_arm64() {
    exec env -i PATH=/usr/bin:/bin HOME=/tmp XDG_RUNTIME_DIR=/tmp/runtime LANG=C.UTF-8 DISPLAY="$DISPLAY" \
        QT_QPA_PLATFORM=xcb "${quorvane[@]}"
}
WINDOW_WAIT_SECONDS=60 start_and_wait_for_window start_arm64
width=$(window_field "  Width:") height=$(window_field "  Height:")
[ "$width" = 857 ] && [ "$height" = 414 ] || { echo "the window is ${width}x$height, not 857x414"; exit 1; }
mkdir -p build-arm64/screenshots
id=$(xwininfo -name Quorvane | awk '/Window id:/ { print $4 }')
wait_until_stable import -window "$id" png:-
import -window "$id" build-arm64/screenshots/quorvane-arm64-system.png
stop_program
echo "its window mapped, 857x414: build-arm64/screenshots/quorvane-arm64-system.png"
give_back build-arm64
QUORVANE_CACHE=${QUORVANE_TESTED_CACHE:-$cache} tested_keep linux-arm64 build-arm64
commit=$(git -c safe.directory="$repo" rev-parse HEAD)
record=$(QUORVANE_CACHE=${QUORVANE_TESTED_CACHE:-$cache} tested_folder "$commit" linux-arm64)
if [ -d "$record" ]; then give_back "$(dirname "$record")"; fi
stage "arm64: all done"
