#!/usr/bin/env bash
# Installs what is missing, builds Qt for Windows once (cached outside the
# repo), cross-builds Quorvane and its tests for 64-bit Windows, runs the
# suites under Wine, builds the installer and the portable zip, and tests both.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/stage.sh
jobs=$(nproc)

stage "installing what is missing"
tools/install-deps.sh windows

stage "Qt for Windows (built once; the first time takes about 20 minutes)"
qt=$(tools/windows/build-qt.sh | tail -n1)
stage "Qt for Windows: $qt"

stage "building the icon writer for this machine"
quietly cmake -S . -B build-windows-host -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
quietly cmake --build build-windows-host --target quorvane-icon-writer -j"$jobs"

stage "building Quorvane for Windows"
quietly cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DQUORVANE_QT_PREFIX="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
    -DQUORVANE_ICON_WRITER="$PWD/build-windows-host/quorvane-icon-writer"
build build-windows -j"$jobs"

stage "preparing the Wine prefixes"
tools/windows/wine-prefix.sh offscreen >/dev/null
tools/windows/wine-prefix.sh desktop >/dev/null

stage "running the test suites under Wine"
ctest --test-dir build-windows --output-on-failure -j"$jobs"

stage "building the installer and the portable zip"
(cd build-windows && quietly cpack -G "NSIS;ZIP")
installer=$(ls build-windows/quorvane-*-win64.exe)
zip=$(ls build-windows/quorvane-*-win64.zip)
stage "packages: $(basename "$installer") ($(du -k "$installer" | cut -f1) KiB), $(basename "$zip") ($(du -k "$zip" | cut -f1) KiB)"

stage "testing the portable zip and the installer under Wine"
tests/windows/package_test.sh "$installer" "$zip" build-windows/tests/screenshots

stage "Windows: all done"
