#!/usr/bin/env bash
# Starts the Windows program under Wine on an X server of its own, waits until
# its window titled Quorvane maps, checks the client area at 96, 120, 144 and
# 192 DPI, with the window's own checks at each scale (the test programs
# TEST_WINDOW and TEST_SCALED_WINDOW), and leaves a screenshot of each behind,
# and one of a box's context menu. Then asks for the help, the version and an unknown option the
# way a user does from the desktop, with no console and nothing redirected:
# each answer must show in a message box, and the exit status must follow
# once the box is closed.
set -euo pipefail
# usage: e2e_wine.sh PROGRAM SCREENSHOTS TEST_WINDOW TEST_SCALED_WINDOW
program=$1 out=$2 test_window=$3 test_scaled_window=$4
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
source "$here/../../tools/lib/xvfb.sh"
trap xvfb_cleanup EXIT
require_commands wine wineserver Xvfb xwininfo import xdotool xclip

source "$here/../../tools/lib/wine.sh"
wine_env
# A prefix that cannot be made stops the test here, with its message.
WINEPREFIX=$("$here/../../tools/windows/wine/wine-prefix.sh" "desktop${QUORVANE_WINE_VARIANT:+-$QUORVANE_WINE_VARIANT}")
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
    if [ -n "${5:-}" ]; then
        # Qt's own texts: the context menu of the first box (Text1, 177,65
        # from the client area's corner at 96 DPI), in Chinese.
        xdotool mousemove $((left + 177)) $((top + 65)) click 3
        sleep 2
        import -window root -crop "400x300+$((left + 150))+$((top + 40))" +repage "$out/$5"
        echo "screenshot of the box's context menu: $out/$5"
        xdotool key Escape
    fi
    stop_program
    wineserver -w
}

check_window 857 414 quorvane-wine.png "at 96 DPI" quorvane-wine-menu.png

# no_box OPTION SCREENSHOT: the box for OPTION never showed; says why as far
# as can be seen (whether the program ended, and how, start_and_wait_for_window
# said already): the windows on the screen, a screenshot of it, and what the
# program prints for OPTION into a pipe. Then fails.
no_box() {
    local option=$1 shot=$2
    echo "$option: no box titled Quorvane showed"
    echo "windows on the screen:"
    xwininfo -root -tree 2>/dev/null | grep -E '^ +0x[0-9a-f]+ "' | sed 's/^ */  /' || echo "  (none)"
    import -window root "$shot" 2>/dev/null && echo "screenshot of the screen: $shot"
    echo "$option into a pipe prints:"
    timeout 60 wine "$program" "$option" </dev/null 2>&1 | tr -d '\r' | sed 's/^/  /' | tail -n 20 || true
    exit 1
}

# check_answer_box OPTION STATUS TEXT SCREENSHOT: the answer to OPTION shows in
# a box that holds TEXT (a fixed string); closed with Enter, the program ends
# with STATUS. The box's text is read from the clipboard, where Ctrl+C in a Qt
# message box puts it. /dev/null is a character device for Windows, like the
# nothing a program started from the desktop has, not a file it prints to.
check_answer_box() {
    local option=$1 status=$2 text=$3 shot=$out/$4
    # When no box shows, no_box says why.
    WINDOW_WAIT_SECONDS=60 start_and_wait_for_window wine_from_desktop "$program" "$option" ||
        no_box "$option" "$shot"
    local width height left top
    width=$(window_field "  Width:") height=$(window_field "  Height:")
    left=$(window_field "Absolute upper-left X:") top=$(window_field "Absolute upper-left Y:")
    wait_until_stable import -window root -crop "${width}x$height+$left+$top" +repage rgb:-
    import -window root -crop "${width}x$height+$left+$top" +repage "$shot"
    echo "$option: a box of ${width}x$height, screenshot: $shot"
    local id
    id=$(xdotool search --onlyvisible --name '^Quorvane$' | head -n1)
    # Keys go to the focused window: Wine takes no synthetic events sent to one.
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
    printf '' | xclip -selection clipboard
    local copied=
    for _ in $(seq 50); do
        xdotool key ctrl+c
        sleep 0.2
        copied=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || true
        [ -n "$copied" ] && break
    done
    grep -qF -- "$text" <<<"$copied" ||
        { printf '%s: the box does not say "%s"; it says:\n%s\n' "$option" "$text" "$copied"; exit 1; }
    xdotool key Return
    local got=0
    wait "$_app_pid" || got=$?
    _app_pid=
    [ "$got" -eq "$status" ] || { echo "$option: exit status $got after the box, not $status"; exit 1; }
    echo "$option: the box says \"$text\"; closed, the program ended with status $got"
    wineserver -w
}
# Started with its output going to a pipe, as from a script, it prints there.
printed=$(wine "$program" --version 2>/dev/null | tr -d '\r')
[ "$printed" = "涂装计算器 Quorvane 版本 $QUORVANE_EXPECTED_VERSION" ] || { echo "--version into a pipe printed: $printed"; exit 1; }
got=0
said=$(wine "$program" --bogus 2>&1 >/dev/null | tr -d '\r') || got=$?
[ "$said" = "quorvane：未知选项“--bogus”（用 --help 查看帮助）" ] || { echo "--bogus into a pipe said: $said"; exit 1; }
[ "$got" -eq 2 ] || { echo "--bogus into a pipe ended with status $got, not 2"; exit 1; }
echo "into a pipe: --version printed \"$printed\", --bogus said \"$said\""
check_answer_box --help 0 "用法：quorvane [选项]" quorvane-wine-help.png
# The way Windows' own programs are asked for help.
check_answer_box '/?' 0 "显示版本信息" quorvane-wine-help-slash.png
check_answer_box --version 0 "涂装计算器 Quorvane 版本 $QUORVANE_EXPECTED_VERSION" quorvane-wine-version.png
check_answer_box --bogus 2 "quorvane：未知选项“--bogus”（用 --help 查看帮助）" quorvane-wine-error.png

# At 125 %, 150 % and 200 % (120, 144 and 192 DPI, Wine's LogPixels) the
# whole window scales by that much, not rounded to a whole number: in copies of
# the prefix, so that the prepared one keeps 96 DPI. At each, the window's own
# checks that no caption, button or title is clipped and that long results
# wrap within their panels run inside it, at the scale the program has there.
scaled=$(mktemp -d)
trap 'xvfb_cleanup; wineserver -k 2>/dev/null || true; rm -rf "$scaled"' EXIT
prepared=$WINEPREFIX
for dpi in 120 144 192; do
    wineserver -k 2>/dev/null || true
    rm -rf "$scaled/prefix"
    cp -a "$prepared" "$scaled/prefix"
    export WINEPREFIX=$scaled/prefix
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w
    # Qt rounds the client area's size to whole pixels, half up.
    check_window $(((857 * dpi + 48) / 96)) $(((414 * dpi + 48) / 96)) "quorvane-wine-$dpi-dpi.png" "at $dpi DPI"
    scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
    for check in "${test_window:?} windowSizeTitleAndButtons everyCaptionFitsItsBox" "${test_scaled_window:?}"; do
        # shellcheck disable=SC2086 # the program and its test functions
        QUORVANE_WINEPREFIX=$WINEPREFIX QUORVANE_EXPECTED_SCALE=$scale \
            "$here/../../tools/windows/wine/wine-run.sh" $check >"$scaled/report.txt" 2>&1 ||
            { cat "$scaled/report.txt"; echo "the window's checks failed at $dpi DPI"; exit 1; }
    done
    echo "at $dpi DPI: the window's checks passed at scale $scale"
done
wineserver -k 2>/dev/null || true
