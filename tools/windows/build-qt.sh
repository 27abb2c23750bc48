#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once, from Debian's own qt6-base source package,
# with MinGW-w64 and the host's Qt tools, and prints the install prefix on its
# last line. The result is cached outside the repo, keyed by the Qt version and
# a hash of the configure options and the toolchain file, so later runs only
# print the prefix.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
options_file="$repo/tools/windows/qt-configure-options"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"

# The host tools (moc, rcc, uic) must be of the same version as the target Qt.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${qt_version%%+*}
upstream=${upstream%%-*}
# Source paths that end up in the binaries (__FILE__) name no folder of this
# machine: the build folder is mapped to /qt.
prefix_map=file-prefix-map
key=$( (cat "$options_file" "$toolchain" && echo "$prefix_map") | sha256sum | cut -c1-12)
source "$repo/tools/windows/qt-cache.sh"
qt_cache_prefix "$upstream-mingw64" "$key"
source "$repo/tools/windows/debian-source.sh"
srcdir=$(debian_source "qt6-base=$qt_version" "$work")

mapfile -t options < <(grep -v '^[[:space:]]*$' "$options_file" | tr ' ' '\n')
build_qt() {
    "$srcdir/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
        "${options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_C_FLAGS="-f$prefix_map=$work=/qt" -DCMAKE_CXX_FLAGS="-f$prefix_map=$work=/qt" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
    cmake --build . --parallel "$(nproc)"
    cmake --install .
    # The third-party components compiled into what we ship, for its notices.
    python3 "$repo/tools/windows/qt_notices.py" collect-ninja "$srcdir" . "$prefix/notices" \
        bin/Qt6Core.dll bin/Qt6Gui.dll bin/Qt6Widgets.dll plugins/platforms/qwindows.dll \
        plugins/styles/qwindowsvistastyle.dll lib/libQt6EntryPoint.a
}
qt_cache_build build_qt
