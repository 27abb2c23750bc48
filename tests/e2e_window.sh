#!/usr/bin/env bash
# Starts the built program under an X server of its own, waits until its window
# is mapped, checks its size and place, and leaves screenshots behind, one at
# scale 2 too. Before that, the command line: --help, --version, unknown
# options, Qt's own options, and every way of failing to open the window
# system that can be made here, each ending with its exit status and, for the
# failures, one line that gives the reason.
set -euo pipefail
program=$1 grab=$2 out=$3 version=$4
# A build for another processor runs under its emulator (qemu-user), the
# screenshot helper too.
program=(${QUORVANE_TEST_EMULATOR:+"$QUORVANE_TEST_EMULATOR"} "${program[@]}")
grab=(${QUORVANE_TEST_EMULATOR:+"$QUORVANE_TEST_EMULATOR"} "${grab[@]}")
mkdir -p "$out"
source "$(dirname "$0")/../tools/lib/xvfb.sh"
trap xvfb_cleanup EXIT
require_commands Xvfb xwininfo

# expect WHAT STATUS LINES COMMAND...: the command ends with that status and
# prints that many lines (any number for -); the output is left in $message.
expect() {
    local what=$1 want=$2 lines=$3 status=0
    shift 3
    message=$("$@" 2>&1) || status=$?
    local got
    got=$(printf '%s\n' "$message" | wc -l)
    if [ "$status" -ne "$want" ] || { [ "$lines" != - ] && [ "$got" -ne "$lines" ]; }; then
        echo "$what: expected status $want and $lines line(s), got status $status:"
        printf '%s\n' "$message"
        exit 1
    fi
    echo "$what: status $status: $(head -n1 <<<"$message")"
}
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
expect "--version" 0 1 "${no_display[@]}" "${program[@]}" --version
[ "$message" = "涂装计算器 Quorvane 版本 $version" ] || { echo "--version printed: $message"; exit 1; }
# The help and the errors are Chinese whatever the user's language.
for language in zh_CN.UTF-8 en_US.UTF-8; do
    expect "--help ($language)" 0 - "${no_display[@]}" LANG=$language LC_ALL=$language "${program[@]}" --help
    [ "$(head -n1 <<<"$message")" = "用法：quorvane [选项]" ] || { echo "--help begins: $message"; exit 1; }
    grep -q -- '-v, --version  *显示版本信息' <<<"$message" || { echo "--help lacks Qt's Chinese line for --version"; exit 1; }
    for option in --bogus -x; do
        expect "unknown option $option ($language)" 2 1 "${no_display[@]}" LANG=$language LC_ALL=$language \
            "${program[@]}" "$option"
        [ "$message" = "quorvane：未知选项“$option”（用 --help 查看帮助）" ] || { echo "said: $message"; exit 1; }
    done
done
expect "--help-all" 0 - "${no_display[@]}" "${program[@]}" --help-all
expect "without a display" 1 1 "${no_display[@]}" "${program[@]}"
# -platform names the window system: no display is needed then.
expect "-platform offscreen --version" 0 1 "${no_display[@]}" "${program[@]}" -platform offscreen --version

# Each start-up failure in one line that gives its true reason.
# must_say TEXT: the last message holds TEXT.
must_say() { grep -qF -- "$1" <<<"$message" || { echo "the message does not say: $1"; exit 1; }; }
must_not_say() { ! grep -qF -- "$1" <<<"$message" || { echo "the message wrongly says: $1"; exit 1; }; }
# A display number that no X server has.
expect "a display with no X server" 1 1 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:4242 "${program[@]}"
[ "$message" = "quorvane：无法打开显示器 :4242（那里没有 X 服务器应答）" ] ||
    { echo "said: $message"; exit 1; }
expect "a platform that does not exist" 1 1 env QT_QPA_PLATFORM=bogus "${program[@]}"
must_say 'Could not find the Qt platform plugin "bogus"'
must_say "可用的平台插件："
must_not_say "X 服务器"

start_xvfb 1920x1080
# An X server answers, but Wayland is asked for and no compositor runs.
runtime=$(mktemp -d)
expect "Wayland without a compositor" 1 1 env -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    QT_QPA_PLATFORM=wayland "${program[@]}"
must_say '"wayland"'
must_not_say "X 服务器"
# The X11 platform plugin needs a library that is broken here: the loader's
# reason names it.
mkdir -p "$runtime/broken"
: >"$runtime/broken/libxkbcommon-x11.so.0"
expect "a platform plugin whose library is broken" 1 1 env LD_LIBRARY_PATH="$runtime/broken" "${program[@]}"
must_say 'platform plugin "xcb"'
must_say "libxkbcommon-x11.so.0: file too short"
must_not_say "X 服务器"
rm -rf "$runtime"

# Qt's standard options are accepted by the program itself.
start_and_wait_for_window "${program[@]}" -style fusion -reverse -session x
echo "started with Qt's options -style fusion -reverse -session x"
stop_program

start_and_wait_for_window "${program[@]}"
width=$(window_field "  Width:") height=$(window_field "  Height:")
left=$(window_field "Absolute upper-left X:") top=$(window_field "Absolute upper-left Y:")
echo "window mapped: ${width}x${height} at ${left},${top} on a 1920x1080 screen"
[ "$width" = 857 ] && [ "$height" = 414 ] || { echo "client area is not 857x414"; exit 1; }
# Centred: (1920 - 857) / 2 and (1080 - 414) / 2, give or take a pixel.
[ $((left - 531)) -ge -1 ] && [ $((left - 531)) -le 1 ] && [ $((top - 333)) -ge -1 ] && [ $((top - 333)) -le 1 ] ||
    { echo "window is not centred"; exit 1; }
grab_to_stdout() { "${grab[@]}" "$out/settling.png" && cat "$out/settling.png"; }
wait_until_stable grab_to_stdout
"${grab[@]}" "$out/quorvane-xvfb.png"
echo "screenshot: $out/quorvane-xvfb.png"
stop_program

# High-DPI: the whole window scales, twice as large.
QT_SCALE_FACTOR=2 start_and_wait_for_window "${program[@]}"
width=$(window_field "  Width:") height=$(window_field "  Height:")
echo "at scale 2: ${width}x${height}"
[ "$width" = 1714 ] && [ "$height" = 828 ] || { echo "the window did not scale to 1714x828"; exit 1; }
wait_until_stable grab_to_stdout
"${grab[@]}" "$out/quorvane-xvfb-scale2.png"
echo "screenshot: $out/quorvane-xvfb-scale2.png"
rm -f "$out/settling.png"
