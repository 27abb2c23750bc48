# shellcheck shell=bash
# The start-up comparison of bench/run.sh and bench/run-windows.sh. Source it
# with MAP_WATCH set to the built bench/map_watch.c, after starting Xvfb.
#
# compare_startup RUNS FOLDER QUORVANE_COMMAND... -- BARE_COMMAND...: starts
# the two commands (Quorvane's window is titled Quorvane, the bare one's Bare)
# alternately, RUNS times each after one warm-up start of each, keeps every
# measurement in FOLDER and prints the medians and the ratios.

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

compare_startup() {
    local runs=$1 folder=$2 quorvane_command=() bare_command=()
    shift 2
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        quorvane_command+=("$1")
        shift
    done
    [ $# -gt 1 ] || { echo "compare_startup: no bare command after --" >&2; return 2; }
    shift
    bare_command=("$@")
    mkdir -p "$folder"
    : >"$folder/quorvane.txt"
    : >"$folder/bare.txt"
    "$MAP_WATCH" Quorvane "${quorvane_command[@]}" >/dev/null # warm the caches once
    "$MAP_WATCH" Bare "${bare_command[@]}" >/dev/null
    for _ in $(seq "$runs"); do
        "$MAP_WATCH" Quorvane "${quorvane_command[@]}" >>"$folder/quorvane.txt"
        "$MAP_WATCH" Bare "${bare_command[@]}" >>"$folder/bare.txt"
    done
    local q_ms q_kib b_ms b_kib
    q_ms=$(cut -d' ' -f1 "$folder/quorvane.txt" | median) q_kib=$(cut -d' ' -f2 "$folder/quorvane.txt" | median)
    b_ms=$(cut -d' ' -f1 "$folder/bare.txt" | median) b_kib=$(cut -d' ' -f2 "$folder/bare.txt" | median)
    echo "start-up over $runs runs each (median):"
    printf '  %-12s %8s ms to window %8s KiB resident\n' quorvane "$q_ms" "$q_kib" "bare Qt" "$b_ms" "$b_kib"
    awk -v q="$q_ms" -v b="$b_ms" -v qm="$q_kib" -v bm="$b_kib" \
        'BEGIN { printf "  ratio        %8.3f time      %8.3f memory (target: at most 1.15 each)\n", q / b, qm / bm }'
}
