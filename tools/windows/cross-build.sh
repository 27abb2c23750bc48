# Sourced by the scripts that cross-build Quorvane for Windows, after
# tools/stage.sh. build_icon_writer SRC DIR builds, for this machine, the
# program that draws the Windows icon. configure_windows SRC DIR QT TOOLCHAIN
# ICON_WRITER [CMAKE_ARGS...] configures a Windows build of SRC in DIR against
# the Qt installed in QT, with the toolchain file cmake/TOOLCHAIN of SRC.
build_icon_writer() {
    quietly cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    quietly cmake --build "$2" --target quorvane-icon-writer -j"$(nproc)"
}

configure_windows() {
    local src=$1 dir=$2 qt=$3 toolchain=$4 writer=$5
    shift 5
    quietly cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$src/cmake/$toolchain" -DQUORVANE_QT_PREFIX="$qt" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        -DQUORVANE_ICON_WRITER="$writer" "$@"
}
