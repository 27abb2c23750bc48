#!/usr/bin/env bash
# Start-up benchmark of the two Windows builds under Wine. Not a test: it
# prints figures.
#
# Each build (the main one on Qt 6, the legacy one on Qt 5.15) is built as
# its packages are and installed as the portable zip lays it out; the bare
# Qt window of bench/run.sh (bench/bare_window.cpp), built with the same Qt
# and toolchain, goes into the same folder, beside the same DLLs and plugins.
# Quorvane, the bare window and the bare window in Quorvane's font are
# started in turn with Wine on an X server of their own
# (bench/startup_lib.sh), and each run measures the time from exec to the
# program's window mapped and the resident memory (VmRSS) then of the
# process that owns the window, the Windows program itself; prints the
# medians and the ratios of Quorvane to each yardstick.
#
#   bash bench/run-windows.sh [RUNS]      (default 30 runs of each program)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
for lib in stage configure packages xvfb wine; do source "tools/lib/$lib.sh"; done
source bench/startup_lib.sh
# Before anything is built.
startup_runs_ok "$runs" || exit 2
tools/install-deps.sh windows
tools/install-deps.sh bench
mkdir -p build-bench
cc -O2 -o build-bench/map_watch bench/map_watch.c -lX11

wine_env
trap 'xvfb_cleanup; [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true' EXIT
start_xvfb 1280x800
# Wine's programs use Qt's Windows platform, as on Windows.
unset QT_QPA_PLATFORM
MAP_WATCH=build-bench/map_watch

# windows_startup KIND NAME WINE_VARIANT
windows_startup() {
    local kind=$1 name=$2 variant=$3 dir=build-bench-$1
    stage "$name: building Quorvane and the bare window in $dir/"
    package_configure "$kind" "$PWD" "$dir" -DBUILD_TESTING=OFF -DQUORVANE_BENCH=ON
    package_env build_tree "$dir" --target all bare_window -j"$(nproc)"
    rm -rf "$dir/stage"
    quietly package_env cmake --install "$dir" --prefix "$PWD/$dir/stage"
    # Stripped, as the install strips quorvane.exe.
    local strip
    strip=$(sed -n 's/^CMAKE_STRIP:[A-Z]*=//p' "$dir/CMakeCache.txt")
    "$strip" -o "$dir/stage/bare_window.exe" "$dir/bench/bare_window.exe"

    stage "$name: preparing the Wine prefix"
    WINEPREFIX=$(tools/windows/wine/wine-prefix.sh "bench${variant:+-$variant}")
    export WINEPREFIX
    # One wineserver for all the runs, as on a desktop where Windows is up.
    wineserver -p
    stage "$name: measuring"
    echo "$name under Wine $(wine --version 2>/dev/null):"
    startup_program quorvane Quorvane wine "$dir/stage/quorvane.exe"
    startup_program "bare Qt" Bare wine "$dir/stage/bare_window.exe"
    startup_program "bare Qt, our font" Bare wine "$dir/stage/bare_window.exe" --window-font
    compare_startup "$runs" "$dir/startup"
    wineserver -k
    wineserver -w
}

windows_startup windows-main "main (Qt 6, 64-bit)" ""
windows_startup windows-legacy "legacy (Qt 5.15, 32-bit, Windows 7)" win7
