#!/usr/bin/env bash
# Installs what is missing, builds Qt for Windows once (cached outside the
# repo), cross-builds Quorvane and its tests for Windows, runs the suites under
# Wine, builds the installers and the portable zips, and tests them. Two
# builds: the main one on Qt 6 for 64-bit Windows 10 and 11, and the legacy
# one on Qt 5.15 for Windows 7, 8.1 and 32-bit Windows, tested in a 32-bit
# Wine prefix that reports Windows 7.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/stage.sh
source tools/windows/cross-build.sh
jobs=$(nproc)

stage "installing what is missing"
tools/install-deps.sh windows

stage "Qt 6 for 64-bit Windows (built once; the first time takes about 14 minutes)"
qt6=$(tools/windows/build-qt.sh | tail -n1)
stage "Qt 6 for 64-bit Windows: $qt6"
stage "Qt 5.15 for 32-bit Windows (built once; the first time takes about 14 minutes)"
qt5=$(tools/windows/build-qt-legacy.sh | tail -n1)
stage "Qt 5.15 for 32-bit Windows: $qt5"

stage "building the icon writer for this machine"
build_icon_writer "$PWD" build-windows-host

# windows_build NAME DIR QT TOOLCHAIN WINE_VARIANT: builds, tests and packs one
# Windows build.
windows_build() {
    local name=$1 dir=$2 qt=$3 toolchain=$4 variant=$5
    stage "$name: building Quorvane in $dir/"
    configure_windows "$PWD" "$dir" "$qt" "$toolchain" "$PWD/build-windows-host/quorvane-icon-writer"
    build "$dir" -j"$jobs"

    stage "$name: preparing the Wine prefixes"
    tools/windows/wine-prefix.sh "offscreen${variant:+-$variant}" >/dev/null
    tools/windows/wine-prefix.sh "desktop${variant:+-$variant}" >/dev/null

    stage "$name: running the test suites under Wine"
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"

    stage "$name: building the installer and the portable zip"
    (cd "$dir" && quietly cpack -G "NSIS;ZIP")
    local installer zip
    installer=$(ls "$dir"/quorvane-*.exe)
    zip=$(ls "$dir"/quorvane-*.zip)
    stage "$name: packages: $(basename "$installer") ($(du -k "$installer" | cut -f1) KiB), $(basename "$zip") ($(du -k "$zip" | cut -f1) KiB)"

    stage "$name: testing the portable zip and the installer under Wine"
    QUORVANE_WINE_VARIANT=$variant QUORVANE_QT_NOTICES=$qt/notices tests/windows/package_test.sh "$installer" "$zip" "$dir/tests/screenshots"
}

windows_build "main (Qt 6, 64-bit)" build-windows "$qt6" mingw-w64-x86_64.cmake ""
windows_build "legacy (Qt 5.15, 32-bit, Windows 7)" build-windows-legacy "$qt5" mingw-w64-i686.cmake win7

mark_tested windows
stage "Windows: all done"
