#!/usr/bin/env bash
# Start-up and Calculate benchmarks. Not a test: it prints figures.
#
# Start-up: starts Quorvane and a bare Qt window alternately under Xvfb, and
# for each run measures the time from exec to the first top-level window
# mapped and the resident memory at that moment; prints the medians and the
# ratio Quorvane / bare. Calculate: the time of a Calculate click through the
# real widgets, for each panel.
#
#   bash bench/run.sh [RUNS]      (default 30 runs of each program)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
tools/install-deps.sh bench
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DQUORVANE_BENCH=ON >/dev/null
cmake --build build-bench --target quorvane bare_window calc_bench -j"$(nproc)" >/dev/null
cc -O2 -o build-bench/map_watch bench/map_watch.c -lX11

source tests/xvfb_lib.sh
start_xvfb 1280x800

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
: >build-bench/quorvane.txt
: >build-bench/bare.txt
build-bench/map_watch build-bench/quorvane >/dev/null  # warm the caches once
build-bench/map_watch build-bench/bench/bare_window >/dev/null
for _ in $(seq "$runs"); do
    build-bench/map_watch build-bench/quorvane >>build-bench/quorvane.txt
    build-bench/map_watch build-bench/bench/bare_window >>build-bench/bare.txt
done
q_ms=$(cut -d' ' -f1 build-bench/quorvane.txt | median) q_kib=$(cut -d' ' -f2 build-bench/quorvane.txt | median)
b_ms=$(cut -d' ' -f1 build-bench/bare.txt | median) b_kib=$(cut -d' ' -f2 build-bench/bare.txt | median)
echo "start-up over $runs runs each (median):"
printf '  %-12s %8s ms to window %8s KiB resident\n' quorvane "$q_ms" "$q_kib" "bare Qt" "$b_ms" "$b_kib"
awk -v q="$q_ms" -v b="$b_ms" -v qm="$q_kib" -v bm="$b_kib" \
    'BEGIN { printf "  ratio        %8.3f time      %8.3f memory (target: at most 1.15 each)\n", q / b, qm / bm }'

echo "Calculate through the widgets:"
build-bench/bench/calc_bench 2000 | sed 's/^/  /'
