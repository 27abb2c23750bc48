#!/usr/bin/env bash
# Starts the Windows program under Wine on an X server of its own, waits until
# its window titled Quorvane maps, checks the client area at 96 DPI and at
# 144 DPI (150 %), and leaves a screenshot of each behind.
set -euo pipefail
program=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
source "$here/../xvfb_lib.sh"
require_commands wine wineserver Xvfb xwininfo import

source "$here/../../tools/windows/wine-env.sh"
# A prefix that cannot be made stops the test here, with its message.
WINEPREFIX=$("$here/../../tools/windows/wine-prefix.sh" "desktop${QUORVANE_WINE_VARIANT:+-$QUORVANE_WINE_VARIANT}")
export WINEPREFIX
use_wine_dll_dirs
export QT_PLUGIN_PATH=${QUORVANE_QT_PLUGINS:?}

start_xvfb 1920x1080
unset QT_QPA_PLATFORM WINEQT_QPA_PLATFORM
pass_qt_variables_to_wine
# check_window WIDTH HEIGHT SCREENSHOT WHAT: starts the program, checks the size
# of its client area and saves a screenshot of it.
check_window() {
    local size=$1x$2 shot=$out/$3 what=$4
    WINDOW_WAIT_SECONDS=60 start_and_wait_for_window wine "$program"
    local width height left top
    width=$(window_field "  Width:") height=$(window_field "  Height:")
    left=$(window_field "Absolute upper-left X:") top=$(window_field "Absolute upper-left Y:")
    echo "window mapped under Wine $what: ${width}x${height} at ${left},${top}"
    [ "${width}x${height}" = "$size" ] || { echo "the client area is not $size"; exit 1; }
    wait_until_stable import -window root -crop "$size+$left+$top" +repage rgb:-
    import -window root -crop "$size+$left+$top" +repage "$shot"
    echo "screenshot: $shot"
    stop_program
    wineserver -w
}

check_window 857 414 quorvane-wine.png "at 96 DPI"

# At 150 % (144 DPI) the whole window scales by 1.5, not rounded to 2: in a
# copy of the prefix, so that the prepared one keeps 96 DPI.
scaled=$(mktemp -d)
trap '_cleanup; wineserver -k 2>/dev/null || true; rm -rf "$scaled"' EXIT
cp -a "$WINEPREFIX" "$scaled/prefix"
export WINEPREFIX=$scaled/prefix
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
wineserver -w
check_window 1286 621 quorvane-wine-150.png "at 144 DPI (150 %)"
wineserver -k 2>/dev/null || true
