# shellcheck shell=bash
# The start-up comparison of bench/run.sh and bench/run-windows.sh. Source it
# and set MAP_WATCH to the built bench/map_watch.c; compare_startup needs Xvfb
# started.
#
# startup_program NAME TITLE COMMAND...: adds a program to compare, whose
#     window is titled TITLE; the first one added is the one measured, the
#     others are its yardsticks.
# startup_runs_ok RUNS: whether RUNS is a whole number above 0; says why not.
# compare_startup RUNS FOLDER: starts each program once to warm the caches,
#     then RUNS times each, in rounds that begin with a different program in
#     turn, keeps every measurement in FOLDER/NAME.txt, prints the medians
#     and the ratios of the first program to each yardstick, and forgets the
#     programs.

_startup_names=() _startup_titles=() _startup_commands=()

startup_program() {
    local name=$1 title=$2
    shift 2
    _startup_names+=("$name")
    _startup_titles+=("$title")
    # One string a command, its words apart by the unit separator.
    _startup_commands+=("$(IFS=$'\x1f' && printf '%s' "$*")")
}

startup_runs_ok() {
    [[ $1 =~ ^[1-9][0-9]*$ ]] || { echo "RUNS must be a whole number above 0, not '$1'" >&2; return 1; }
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# _startup_file FOLDER INDEX: where that program's measurements are kept.
_startup_file() { echo "$1/${_startup_names[$2]// /-}.txt"; }

# _start_once INDEX: one start of that program, its figures on stdout.
_start_once() {
    local command
    IFS=$'\x1f' read -ra command <<<"${_startup_commands[$1]}"
    "$MAP_WATCH" "${_startup_titles[$1]}" "${command[@]}"
}

compare_startup() {
    local runs=$1 folder=$2 count=${#_startup_names[@]} round turn i
    startup_runs_ok "$runs" || return 2
    [ "$count" -ge 2 ] || { echo "compare_startup: add a program and at least one yardstick" >&2; return 2; }
    mkdir -p "$folder"
    for ((i = 0; i < count; i++)); do
        _start_once "$i" >/dev/null
        : >"$(_startup_file "$folder" "$i")"
    done
    for ((round = 0; round < runs; round++)); do
        for ((turn = 0; turn < count; turn++)); do
            i=$(((round + turn) % count))
            _start_once "$i" >>"$(_startup_file "$folder" "$i")"
        done
    done
    local ms=() kib=()
    echo "start-up over $runs runs each (median):"
    for ((i = 0; i < count; i++)); do
        ms[i]=$(cut -d' ' -f1 "$(_startup_file "$folder" "$i")" | median)
        kib[i]=$(cut -d' ' -f2 "$(_startup_file "$folder" "$i")" | median)
        printf '  %-22s %8s ms to window %8s KiB resident\n' "${_startup_names[$i]}" "${ms[i]}" "${kib[i]}"
    done
    for ((i = 1; i < count; i++)); do
        awk -v name="${_startup_names[0]} / ${_startup_names[$i]}" -v q="${ms[0]}" -v b="${ms[i]}" \
            -v qm="${kib[0]}" -v bm="${kib[i]}" \
            'BEGIN { printf "  %-34s %6.3f time %6.3f memory\n", name, q / b, qm / bm }'
    done
    echo "  (goal: at most 1.15 in time and in memory)"
    _startup_names=() _startup_titles=() _startup_commands=()
}
