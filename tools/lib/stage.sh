# Sourced: stage lines and quiet commands for the long-running scripts.
# Defines functions only; the clock starts when the script first calls stage.
#
# stage WORDS: prints one line with the seconds since the first stage line.
# quietly CMD...: runs CMD and shows its output only when it fails.
# cmake_build_quietly ARGS...: runs "cmake --build ARGS" quietly, but for the
#     compiler's warnings, which are always shown.
stage() {
    : "${_stage_start:=$SECONDS}"
    printf '[%4ds] %s\n' $((SECONDS - _stage_start)) "$*"
}

quietly() {
    local log status=0
    log=$(mktemp)
    "$@" >"$log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || tail -n 80 "$log"
    rm -f "$log"
    return "$status"
}

cmake_build_quietly() {
    local log status=0
    log=$(mktemp)
    cmake --build "$@" >"$log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 80 "$log"
    else
        grep -E 'warning:' "$log" || true
    fi
    rm -f "$log"
    return "$status"
}
