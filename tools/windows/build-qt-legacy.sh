#!/usr/bin/env bash
# Builds Qt 5.15 for 32-bit Windows (7 SP1 and later) once, from Debian's own
# qtbase-opensource-src source package, with MinGW-w64 (posix threads) and
# SSE2 arithmetic, and prints the install prefix on its last line. Qt 5 builds
# its own host tools (qmake, moc, rcc, uic). The result is cached outside the
# repo, keyed by the Qt version and a hash of the configure options and the
# compiler flags, so later runs only print the prefix.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
options_file="$repo/tools/windows/qt5-configure-options"
triplet=i686-w64-mingw32
# SSE2 arithmetic instead of the x87's excess precision, as for Quorvane itself.
compiler_flags="-msse2 -mfpmath=sse"

version=$(apt-cache policy libqt5core5a | sed -n 's/^ *Candidate: //p')
[ -n "$version" ] && [ "$version" != "(none)" ] ||
    { echo "build-qt-legacy.sh: apt knows no version of Qt 5 (run apt-get update)" >&2; exit 1; }
upstream=${version%%+*}
upstream=${upstream%%-*}
# Source paths that end up in the binaries (__FILE__) name no folder of this
# machine: the build folder is mapped to /qt.
prefix_map=file-prefix-map
key=$( (cat "$options_file" && echo "$triplet $compiler_flags $prefix_map") | sha256sum | cut -c1-12)
source "$repo/tools/windows/qt-cache.sh"
qt_cache_prefix "$upstream-mingw32" "$key"
source "$repo/tools/windows/debian-source.sh"
srcdir=$(debian_source "qtbase-opensource-src=$version" "$work")

# qmake names the compilers by the triplet alone: give it the posix-thread
# ones, with the flags.
mkdir -p "$work/bin"
for tool in gcc g++; do
    printf '#!/bin/sh\nexec %s-%s-posix %s %s "$@"\n' "$triplet" "$tool" "$compiler_flags" \
        "-f$prefix_map=$work=/qt" >"$work/bin/$triplet-$tool"
    chmod +x "$work/bin/$triplet-$tool"
done
for tool in ar ranlib windres strip objcopy nm ld as dlltool objdump; do
    ln -s "/usr/bin/$triplet-$tool" "$work/bin/$triplet-$tool"
done

mapfile -t options < <(grep -v '^[[:space:]]*$' "$options_file" | tr ' ' '\n')
build_qt() {
    export PATH="$work/bin:$PATH"
    "$srcdir/configure" -prefix "$prefix" -platform linux-g++ -xplatform win32-g++ \
        -device-option CROSS_COMPILE="$triplet-" "${options[@]}"
    make -j"$(nproc)"
    make install
    # The third-party components compiled into what we ship, for its notices.
    python3 "$repo/tools/windows/qt_notices.py" collect-make "$srcdir" . "$prefix/notices" \
        src/corelib/Makefile.Release src/gui/Makefile.Release src/widgets/Makefile.Release \
        src/plugins/platforms/windows/Makefile.Release \
        src/plugins/styles/windowsvista/Makefile.Release src/winmain/Makefile.Release
}
qt_cache_build build_qt
