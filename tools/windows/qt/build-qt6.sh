#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once, from Debian's own qt6-base source package,
# with MinGW-w64 and the host's Qt tools, and prints the install prefix on its
# last line. The result is cached outside the repo, keyed by the Debian source
# version (with its revision), the MinGW-w64 packages and every file that
# builds it, so later runs only print the prefix; see qt-cache.sh.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../../.." && pwd)
here=$repo/tools/windows/qt
options_file=$here/qt6-configure-options
# The Qt features Quorvane does not use, left out of every Qt build.
features_file=$repo/tools/qt/unused-features
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
compiler=x86_64-w64-mingw32-g++-posix

# The host tools (moc, rcc, uic) must be of the same version as the target Qt:
# the Windows Qt is built from the source of the installed qt6-base-dev.
version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
mingw=$(dpkg-query -W -f='${Package}=${Version} ' g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    mingw-w64-x86-64-dev)
source "$repo/tools/lib/cache.sh"
source "$here/qt-cache.sh"
qt_cache_open mingw64 "$version" "$mingw" "$here/build-qt6.sh" "$options_file" "$features_file" "$toolchain" "$here/qt-cache.sh" \
    "$here/debian-source.sh"
source "$here/debian-source.sh"

mapfile -t options < <(cat "$options_file" "$features_file" | grep -v '^[[:space:]]*$' | tr ' ' '\n')
build_qt() {
    local srcdir
    srcdir=$(debian_source "qt6-base=$version" "$work")
    # Source paths that end up in the binaries (__FILE__) name no folder of
    # this machine: the work folder is mapped to /qt.
    "$srcdir/configure" -prefix "$prefix" -xplatform win32-g++ -qt-host-path /usr \
        "${options[@]}" -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_C_FLAGS="-ffile-prefix-map=$work=/qt" -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$work=/qt" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
    cmake --build . --parallel "$(nproc)"
    cmake --install .
}
# The third-party components compiled into what we ship, for its notices.
collect_notices() {
    python3 "$repo/tools/windows/pack/resolve_shipped.py" "$repo/packaging/windows/shipped-files.txt" \
        "$work/shipped-files.tsv" --qt-major 6 --qt-prefix "$prefix" --compiler "$compiler" \
        --translations /usr/share/qt6/translations
    python3 "$here/qt_notices.py" collect-ninja "$(debian_source_folder "$work")" . "$1" \
        "$work/shipped-files.tsv" 6
}
qt_cache_build build_qt collect_notices "$here/qt_notices.py" "$repo/packaging/windows/shipped-files.txt" \
    "$repo/tools/windows/pack/resolve_shipped.py"
