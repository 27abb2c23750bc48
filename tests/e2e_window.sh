#!/usr/bin/env bash
# Starts the built program under an X server of its own, waits until its window
# is mapped, checks its size and place, and leaves a screenshot behind. Also
# checks that without any display the program says so in one line.
set -euo pipefail
program=$1 grab=$2 out=$3
mkdir -p "$out"

message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1) && status=0 || status=$?
if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$message" | grep -vc XDG_RUNTIME_DIR)" -ne 1 ]; then
    echo "without a display: expected one line and exit status 1, got status $status:"
    printf '%s\n' "$message"
    exit 1
fi
echo "without a display: $message"

fdfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$fdfile" 2>/dev/null &
xvfb=$!
app=
trap 'kill $app $xvfb 2>/dev/null || true; rm -f "$fdfile"' EXIT
for _ in $(seq 100); do [ -s "$fdfile" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$fdfile")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

"$program" &
app=$!
mapped=
for _ in $(seq 150); do
    if info=$(xwininfo -name Quorvane 2>/dev/null) && grep -q 'Map State: IsViewable' <<<"$info"; then
        mapped=yes
        break
    fi
    kill -0 "$app" 2>/dev/null || { echo "the program ended before its window mapped"; exit 1; }
    sleep 0.1
done
[ -n "$mapped" ] || { echo "no window titled Quorvane mapped within 15 s"; exit 1; }

width=$(awk '/  Width:/ {print $2}' <<<"$info")
height=$(awk '/  Height:/ {print $2}' <<<"$info")
left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
echo "window mapped: ${width}x${height} at ${left},${top} on a 1280x800 screen"
[ "$width" = 857 ] && [ "$height" = 414 ] || { echo "client area is not 857x414"; exit 1; }
# Centred: (1280 - 857) / 2 and (800 - 414) / 2, give or take a pixel.
[ $((left - 211)) -ge -1 ] && [ $((left - 211)) -le 1 ] && [ $((top - 193)) -ge -1 ] && [ $((top - 193)) -le 1 ] ||
    { echo "window is not centred"; exit 1; }

sleep 0.5
"$grab" "$out/quorvane-xvfb.png"
echo "screenshot: $out/quorvane-xvfb.png"
