# Sourced: helpers for scripts that run the program on an X server of their
# own (the tests, the benchmarks, the Debian checks). Defines functions only;
# a script that starts a server ends it, and the program, with xvfb_cleanup,
# which its EXIT trap calls.

# require_commands CMD...: ends the test as skipped (status 77) when one of
# the commands is missing here, or as failed when QUORVANE_REQUIRE_ALL is set,
# as the README's test commands set it: what they keep as tested must have
# passed every test.
require_commands() {
    local missing=()
    for command in "$@"; do command -v "$command" >/dev/null || missing+=("$command"); done
    if [ ${#missing[@]} -gt 0 ]; then
        if [ -n "${QUORVANE_REQUIRE_ALL:-}" ]; then
            echo "failed: ${missing[*]} not installed"
            exit 1
        fi
        echo "skipped: ${missing[*]} not installed"
        exit 77
    fi
}
xvfb_cleanup() {
    # shellcheck disable=SC2086 # empty when nothing was started
    kill ${_app_pid:-} ${_xvfb_pid:-} 2>/dev/null || true
    rm -f "${_fdfile:-}"
}

# start_xvfb WIDTHxHEIGHT: starts Xvfb on a free display and exports DISPLAY.
# The screen says it has 96 dots per inch, as a desktop's usually does (Qt 5
# on X11 scales by the screen's own figure when no Xft.dpi is set; Xvfb's
# is 100).
start_xvfb() {
    _fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1x24" -dpi 96 -nolisten tcp -noreset 3>"$_fdfile" 2>/dev/null &
    _xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$_fdfile" ] && break; sleep 0.1; done
    [ -s "$_fdfile" ] || { echo "Xvfb did not start"; return 1; }
    export DISPLAY=":$(head -n1 "$_fdfile")" QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
}

# start_and_wait_for_window COMMAND...: starts it and waits up to 15 s (or
# WINDOW_WAIT_SECONDS) until a window titled Quorvane is viewable; leaves
# xwininfo's report in $window_info.
start_and_wait_for_window() {
    "$@" &
    _app_pid=$!
    for _ in $(seq $((${WINDOW_WAIT_SECONDS:-15} * 10))); do
        if window_info=$(xwininfo -name Quorvane 2>/dev/null) && grep -q 'Map State: IsViewable' <<<"$window_info"; then
            return 0
        fi
        if ! kill -0 "$_app_pid" 2>/dev/null; then
            local status=0
            wait "$_app_pid" || status=$?
            _app_pid=
            echo "$1 ended (status $status) before its window mapped"
            return 1
        fi
        sleep 0.1
    done
    echo "no window titled Quorvane mapped within ${WINDOW_WAIT_SECONDS:-15} s"
    return 1
}

stop_program() {
    kill "$_app_pid" 2>/dev/null || true
    wait "$_app_pid" 2>/dev/null || true
    _app_pid=
}

window_field() { awk -v key="$1" 'index($0, key) { print $NF }' <<<"$window_info"; }

# wait_until_stable COMMAND...: runs the command, which prints an image of the
# screen, until two runs in a row print the same: the window has drawn itself.
wait_until_stable() {
    local previous= now
    for _ in $(seq 50); do
        now=$("$@" | md5sum)
        [ "$now" = "$previous" ] && return 0
        previous=$now
        sleep 0.1
    done
    echo "the screen did not settle"
    return 1
}
