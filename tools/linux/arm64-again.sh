#!/usr/bin/env bash
# For tools/release.sh: builds the arm64 Debian package of the sources SRC
# once more, as tools/test-arm64.sh built it (in this week's arm64 build
# chroot, through the package definition), into OUT/packages. Needs root, or
# sudo.
# usage: tools/linux/arm64-again.sh SRC OUT
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: tools/linux/arm64-again.sh SRC OUT" >&2; exit 2; }
src=$(realpath -e "$1") out=$(realpath -m "$2")
cd "$(dirname "$0")/../.."
repo=$PWD
if [ "$(id -u)" -ne 0 ]; then
    exec sudo ${QUORVANE_CACHE:+QUORVANE_CACHE="$QUORVANE_CACHE"} bash "$repo/tools/linux/arm64-again.sh" "$src" "$out"
fi
for lib in stage cache chroot arm64; do source "tools/lib/$lib.sh"; done
cache=$(cache_root)
release=bookworm
work=
trap 'status=$?; set +e; cleanup; exit $status' EXIT
new_work
root=$work/cross
arm64_chroot "$root"
mkdir -p "$root/home/tester/quorvane"
cp -a "$src/." "$root/home/tester/quorvane/"
chroot "$root" chown -R tester:tester /home/tester/quorvane
arm64_build "$root" "$out"
give_back "$out"
