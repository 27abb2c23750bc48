#!/usr/bin/env bash
# Builds the Qt 5.15 of the self-contained Linux package for ARCH (x86_64 or
# aarch64) once, in the Debian 11 chroot open at ROOT (tools/lib/bundle-chroot.sh),
# from the same Debian source package as the legacy Windows build, and prints
# the install prefix on its last line. aarch64 is cross-built with Debian's
# cross compiler against the chroot's arm64 libraries; Qt 5 builds its own
# host tools. Only what Quorvane uses is built (tools/qt/unused-features),
# every file is compiled with packaging/linux/glibc-2.28.h, and the cache
# folder is mounted at its own path in the chroot, so that the prefix is the
# same inside and out. Cached like the Windows Qt builds (qt-cache.sh), keyed
# by the Debian source version, the chroot's compiler and C library, and
# every file that builds it. Needs root (it runs in the chroot).
# usage: tools/linux/qt/build-qt5.sh ARCH ROOT
set -euo pipefail
arch=${1:?usage: build-qt5.sh ARCH ROOT} root=${2:?usage: build-qt5.sh ARCH ROOT}
repo=$(cd "$(dirname "$0")/../../.." && pwd)
qt_tools=$repo/tools/windows/qt
options_file=$repo/tools/linux/qt/qt5-configure-options
features_file=$repo/tools/qt/unused-features
floor_header=$repo/packaging/linux/glibc-2.28.h
case $arch in
    x86_64) cross=() triplet=x86_64-linux-gnu multiarch=x86_64-linux-gnu ;;
    aarch64) cross=(-xplatform linux-aarch64-gnu-g++ -device-option CROSS_COMPILE=aarch64-linux-gnu-)
        triplet=aarch64-linux-gnu multiarch=aarch64-linux-gnu ;;
    *) echo "build-qt5.sh: no architecture $arch" >&2; exit 2 ;;
esac

# The Qt 5 that the build machine's apt knows, as for the legacy Windows build.
binary_version=$(apt-cache policy libqt5core5a | sed -n 's/^ *Candidate: //p')
[ -n "$binary_version" ] && [ "$binary_version" != "(none)" ] ||
    { echo "build-qt5.sh: apt knows no version of Qt 5 (run apt-get update)" >&2; exit 1; }
version=$(apt-cache show "libqt5core5a=$binary_version" | sed -n 's/^Source: [^ ]* (\(.*\))$/\1/p' | head -n1)
version=${version:-$binary_version}
source "$repo/tools/lib/cache.sh"
source "$repo/tools/lib/bundle-chroot.sh"
toolchain=$(bundle_toolchain "$root" "$arch")
source "$qt_tools/qt-cache.sh"
qt_cache_open "linux-$arch" "$version" "$toolchain" "$repo/tools/linux/qt/build-qt5.sh" "$options_file" \
    "$features_file" "$floor_header" "$qt_tools/qt-cache.sh" "$qt_tools/debian-source.sh"
source "$qt_tools/debian-source.sh"

# The cache and this checkout (the scripts that collect the notices, the list
# of shipped files), at their own paths in the chroot.
cache=$(cache_root)
for shared in "$cache" "$repo"; do
    mkdir -p "$root$shared"
    mountpoint -q "$root$shared" || mount --bind "$shared" "$root$shared"
done
in_root() { chroot "$root" env -i PATH="$work/bin:/usr/sbin:/usr/bin:/sbin:/bin" LC_ALL=C.UTF-8 "$@"; }

mapfile -t options < <(cat "$options_file" "$features_file" | grep -v '^[[:space:]]*$' | tr ' ' '\n')
# The prefix that Qt is configured with, and so names in its libraries: a
# folder of no machine, not the cache's. It is installed there below a
# staging folder and moved to the cache; the program finds it by qt.conf
# (and a build tree's by where QtCore is, Qt being relocatable).
configured_prefix=/opt/quorvane-qt5
build_qt() {
    local srcdir tool
    srcdir=$(debian_source "qtbase-opensource-src=$version" "$work")
    # The compilers with the C library's bindings, and the build's folders
    # mapped out of the binaries (__FILE__). The bindings come last: Qt's
    # precompiled header must be the first file a source includes.
    mkdir -p "$work/bin"
    cp "$floor_header" "$work/bin/glibc-2.28.h"
    for tool in gcc g++; do
        printf '#!/bin/sh\nexec /usr/bin/%s-%s "$@" -ffile-prefix-map=%s=/qt -include %s\n' \
            "$triplet" "$tool" "$work" "$work/bin/glibc-2.28.h" >"$work/bin/$triplet-$tool"
        chmod +x "$work/bin/$triplet-$tool"
    done
    local compilers=()
    if [ "$arch" = x86_64 ]; then
        compilers=(QMAKE_CC="$work/bin/$triplet-gcc" QMAKE_CXX="$work/bin/$triplet-g++"
            QMAKE_LINK="$work/bin/$triplet-g++" QMAKE_LINK_SHLIB="$work/bin/$triplet-g++")
    fi
    chroot "$root" env -i PATH="$work/bin:/usr/sbin:/usr/bin:/sbin:/bin" LC_ALL=C.UTF-8 \
        PKG_CONFIG_LIBDIR="/usr/lib/$multiarch/pkgconfig:/usr/share/pkgconfig" PKG_CONFIG_SYSROOT_DIR=/ \
        SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-0}" MAKEFLAGS=-j"$(nproc)" \
        bash -euc 'cd "$1"; shift; "$@"; make -j"$(nproc)"; make install INSTALL_ROOT="$0/install"' "$work" \
        "$work/build" "$srcdir/configure" -prefix "$configured_prefix" "${cross[@]}" "${options[@]}" "${compilers[@]}"
    mkdir -p "$prefix"
    cp -a "$work/install$configured_prefix/." "$prefix/"
    rm -rf "$work/install"
}
# The third-party components compiled into what the package ships, for its
# notices, in the chroot, where its compilers and libraries are.
collect_notices() {
    in_root python3 "$qt_tools/../pack/resolve_shipped.py" "$repo/packaging/linux/shipped-files.txt" \
        "$work/shipped-files.tsv" --qt-major 5 --qt-prefix "$prefix" --compiler "$triplet-g++" \
        --translations /usr/share/qt5/translations
    in_root python3 "$qt_tools/qt_notices.py" collect-make "$(debian_source_folder "$work")" "$work/build" "$1" \
        "$work/shipped-files.tsv" 5
}
qt_cache_build build_qt collect_notices "$qt_tools/qt_notices.py" "$repo/packaging/linux/shipped-files.txt" \
    "$qt_tools/../pack/resolve_shipped.py"
