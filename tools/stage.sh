# Stage lines for the long-running scripts: "stage WORDS" prints one line with
# the time elapsed since the script started, "quietly CMD..." runs a command
# and shows its output only when it fails, "build ARGS..." runs cmake --build
# quietly but for the compiler's warnings.
_stage_start=$SECONDS
stage() { printf '[%4ds] %s\n' $((SECONDS - _stage_start)) "$*"; }
quietly() {
    local log
    log=$(mktemp)
    if ! "$@" >"$log" 2>&1; then
        tail -n 80 "$log"
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}
build() {
    local log
    log=$(mktemp)
    if ! cmake --build "$@" >"$log" 2>&1; then
        tail -n 80 "$log"
        rm -f "$log"
        return 1
    fi
    grep -E 'warning:' "$log" || true
    rm -f "$log"
}
