#!/usr/bin/env bash
# Builds Qt 5.15 for 32-bit Windows (7 SP1 and later) once, from Debian's own
# qtbase-opensource-src source package, with MinGW-w64 (posix threads) and
# SSE2 arithmetic, and prints the install prefix on its last line. Qt 5 builds
# its own host tools (qmake, moc, rcc, uic). The result is cached outside the
# repo, keyed by the Debian source version (with its revision), the MinGW-w64
# packages and every file that builds it, so later runs only print the
# prefix; see qt-cache.sh.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../../.." && pwd)
here=$repo/tools/windows/qt
options_file=$here/qt5-configure-options
# The Qt features Quorvane does not use, left out of every Qt build.
features_file=$repo/tools/qt/unused-features
triplet=i686-w64-mingw32
# SSE2 arithmetic instead of the x87's excess precision, as for Quorvane itself.
compiler_flags="-msse2 -mfpmath=sse"

# The newest Qt 5 that apt knows, security updates included, by its source.
binary_version=$(apt-cache policy libqt5core5a | sed -n 's/^ *Candidate: //p')
[ -n "$binary_version" ] && [ "$binary_version" != "(none)" ] ||
    { echo "build-qt5.sh: apt knows no version of Qt 5 (run apt-get update)" >&2; exit 1; }
version=$(apt-cache show "libqt5core5a=$binary_version" | sed -n 's/^Source: [^ ]* (\(.*\))$/\1/p' | head -n1)
version=${version:-$binary_version}
mingw=$(dpkg-query -W -f='${Package}=${Version} ' g++-mingw-w64-i686-posix binutils-mingw-w64-i686 \
    mingw-w64-i686-dev)
source "$repo/tools/lib/cache.sh"
source "$here/qt-cache.sh"
qt_cache_open mingw32 "$version" "$mingw" "$here/build-qt5.sh" "$options_file" "$features_file" "$here/qt-cache.sh" \
    "$here/debian-source.sh"
source "$here/debian-source.sh"

mapfile -t options < <(cat "$options_file" "$features_file" | grep -v '^[[:space:]]*$' | tr ' ' '\n')
build_qt() {
    local srcdir
    srcdir=$(debian_source "qtbase-opensource-src=$version" "$work")
    # qmake names the compilers by the triplet alone: give it the posix-thread
    # ones, with the flags. Source paths that end up in the binaries
    # (__FILE__) name no folder of this machine: the work folder is mapped to /qt.
    mkdir -p "$work/bin"
    local tool
    for tool in gcc g++; do
        printf '#!/bin/sh\nexec %s-%s-posix %s %s "$@"\n' "$triplet" "$tool" "$compiler_flags" \
            "-ffile-prefix-map=$work=/qt" >"$work/bin/$triplet-$tool"
        chmod +x "$work/bin/$triplet-$tool"
    done
    for tool in ar ranlib windres strip objcopy nm ld as dlltool objdump; do
        ln -s "/usr/bin/$triplet-$tool" "$work/bin/$triplet-$tool"
    done
    export PATH="$work/bin:$PATH"
    "$srcdir/configure" -prefix "$prefix" -platform linux-g++ -xplatform win32-g++ \
        -device-option CROSS_COMPILE="$triplet-" "${options[@]}"
    make -j"$(nproc)"
    make install
}
# The third-party components compiled into what we ship, for its notices.
collect_notices() {
    python3 "$repo/tools/windows/pack/resolve_shipped.py" "$repo/packaging/windows/shipped-files.txt" \
        "$work/shipped-files.tsv" --qt-major 5 --qt-prefix "$prefix" --compiler "$triplet-g++-posix" \
        --translations /usr/share/qt5/translations
    PATH="$work/bin:$PATH" python3 "$here/qt_notices.py" collect-make "$(debian_source_folder "$work")" . "$1" \
        "$work/shipped-files.tsv" 5
}
qt_cache_build build_qt collect_notices "$here/qt_notices.py" "$repo/packaging/windows/shipped-files.txt" \
    "$repo/tools/windows/pack/resolve_shipped.py"
