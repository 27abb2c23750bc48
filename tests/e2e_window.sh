#!/usr/bin/env bash
# Starts the built program under an X server of its own, waits until its window
# is mapped, checks its size and place, and leaves screenshots behind, one at
# scale 2 too. Also checks that without any display the program says so in one
# line.
set -euo pipefail
program=$1 grab=$2 out=$3
mkdir -p "$out"
source "$(dirname "$0")/xvfb_lib.sh"

message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1) && status=0 || status=$?
if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$message" | wc -l)" -ne 1 ]; then
    echo "without a display: expected one line and exit status 1, got status $status:"
    printf '%s\n' "$message"
    exit 1
fi
echo "without a display: $message"

start_xvfb 1920x1080
start_and_wait_for_window "$program"
width=$(window_field "  Width:") height=$(window_field "  Height:")
left=$(window_field "Absolute upper-left X:") top=$(window_field "Absolute upper-left Y:")
echo "window mapped: ${width}x${height} at ${left},${top} on a 1920x1080 screen"
[ "$width" = 857 ] && [ "$height" = 414 ] || { echo "client area is not 857x414"; exit 1; }
# Centred: (1920 - 857) / 2 and (1080 - 414) / 2, give or take a pixel.
[ $((left - 531)) -ge -1 ] && [ $((left - 531)) -le 1 ] && [ $((top - 333)) -ge -1 ] && [ $((top - 333)) -le 1 ] ||
    { echo "window is not centred"; exit 1; }
sleep 0.5
"$grab" "$out/quorvane-xvfb.png"
echo "screenshot: $out/quorvane-xvfb.png"
stop_program

# High-DPI: the whole window scales, twice as large.
QT_SCALE_FACTOR=2 start_and_wait_for_window "$program"
width=$(window_field "  Width:") height=$(window_field "  Height:")
echo "at scale 2: ${width}x${height}"
[ "$width" = 1714 ] && [ "$height" = 828 ] || { echo "the window did not scale to 1714x828"; exit 1; }
sleep 0.5
"$grab" "$out/quorvane-xvfb-scale2.png"
echo "screenshot: $out/quorvane-xvfb-scale2.png"
