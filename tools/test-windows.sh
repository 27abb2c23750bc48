#!/usr/bin/env bash
# usage: bash tools/test-windows.sh
# Installs what is missing, cross-builds Quorvane for Windows as a release does, and tests it under Wine.
#
# Qt for Windows is built once from Debian's source and cached outside the
# checkout (tools/windows/qt/). Two builds, each through the package
# definition (tools/lib/packages.sh): the main one on Qt 6 for 64-bit Windows
# 10 and 11 (build-windows/), and the legacy one on Qt 5.15 for Windows 7,
# 8.1 and 32-bit Windows (build-windows-legacy/), tested in a 32-bit Wine
# prefix that reports Windows 7. For each: the suites under Wine, then the
# portable zip, the installer and an upgrade, and the installer's first page
# read back in Chinese and English. When everything passed on a
# clean checkout that did not change during the run, the packages are kept as
# the commit's tested ones, for tools/release.sh.
set -euo pipefail
source "$(dirname "$0")/lib/help.sh"
answer_help "$0" "$@"
cd "$(dirname "$0")/.."
for lib in stage configure cache packages tested; do source "tools/lib/$lib.sh"; done
[ $# -eq 0 ] || { echo "usage: bash tools/test-windows.sh (see --help)" >&2; exit 2; }
tested_begin "$PWD"
jobs=$(nproc)

# Here every test must run: one that lacks a tool fails instead of skipping.
export QUORVANE_REQUIRE_ALL=1

stage "installing what is missing"
tools/install-deps.sh windows

# In the package environment: the Qt builds read apt's answers, which a
# user's language would translate.
stage "Qt 6 for 64-bit Windows (built once, then cached)"
qt=$(package_env tools/windows/qt/build-qt6.sh | tail -n1)
stage "Qt 6 for 64-bit Windows: $qt"
stage "Qt 5.15 for 32-bit Windows (built once, then cached)"
qt=$(package_env tools/windows/qt/build-qt5.sh | tail -n1)
stage "Qt 5.15 for 32-bit Windows: $qt"

# windows_build KIND NAME DIR WINE_VARIANT: builds, packs and tests one Windows build.
windows_build() {
    local kind=$1 name=$2 dir=$3 variant=$4
    stage "$name: building Quorvane, its tests and its packages in $dir/"
    package_configure "$kind" "$PWD" "$dir" -DBUILD_TESTING=ON
    package_build "$kind" "$dir"
    local installer zip
    installer=$(ls "$dir"/packages/quorvane-*.exe)
    zip=$(ls "$dir"/packages/quorvane-*.zip)
    stage "$name: packages: $(basename "$installer") ($(du -k "$installer" | cut -f1) KiB), $(basename "$zip") ($(du -k "$zip" | cut -f1) KiB)"

    stage "$name: preparing the Wine prefixes"
    tools/windows/wine/wine-prefix.sh "offscreen${variant:+-$variant}" >/dev/null
    tools/windows/wine/wine-prefix.sh "desktop${variant:+-$variant}" >/dev/null

    stage "$name: running the test suites under Wine"
    ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$jobs"

    stage "$name: testing the portable zip, the installer and an upgrade under Wine"
    local qt version next
    qt=$(sed -n 's/^QUORVANE_QT_PREFIX:[A-Z]*=//p' "$dir/CMakeCache.txt")
    # The next version, to install over this one: the same build, its version raised.
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$dir/CMakeCache.txt")
    next=$(next_version "$version")
    rm -rf "$dir/next-version"
    (cd "$dir" && quietly package_env cpack -G NSIS -R "$next" -B "$PWD/next-version")
    NEXT_VERSION=$next QUORVANE_WINE_VARIANT=$variant QUORVANE_QT_NOTICES=$qt/notices \
        tests/windows/package_test.sh "$installer" "$zip" "$dir/shipped-files.tsv" "$dir/tests/screenshots" \
        "$(ls "$dir"/next-version/quorvane-*.exe)"
    stage "$name: reading back the installer's first page, on a Chinese and on an English system"
    QUORVANE_WINE_VARIANT=$variant tests/windows/installer_pages_test.sh "$installer" "$dir/tests/screenshots"
    tested_keep "$kind" "$dir"
}

windows_build windows-main "main (Qt 6, 64-bit)" build-windows ""
windows_build windows-legacy "legacy (Qt 5.15, 32-bit, Windows 7)" build-windows-legacy win7
stage "Windows: all done"
