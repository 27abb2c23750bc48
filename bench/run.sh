#!/usr/bin/env bash
# Start-up and Calculate benchmarks of the Linux program. Not a test: it
# prints figures. bench/run-windows.sh does the same for the Windows builds.
#
# Start-up: starts Quorvane and two yardsticks, a bare Qt window in Qt's
# default font and the same window in Quorvane's font, in turn under Xvfb
# (bench/startup_lib.sh), and for each run measures the time from exec to
# its window mapped and the resident memory at that moment; prints the
# medians and the ratios of Quorvane to each. Calculate: the time of a
# Calculate click through the real widgets, for each panel. The programs are
# built as the package is.
#
#   bash bench/run.sh [RUNS]      (default 30 runs of each program)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
for lib in stage configure packages xvfb; do source "tools/lib/$lib.sh"; done
source bench/startup_lib.sh
# Before anything is built.
startup_runs_ok "$runs" || exit 2
tools/install-deps.sh bench
package_configure linux "$PWD" build-bench -DBUILD_TESTING=OFF -DQUORVANE_BENCH=ON
package_env build_tree build-bench --target quorvane bare_window calc_bench -j"$(nproc)"
cc -O2 -o build-bench/map_watch bench/map_watch.c -lX11

trap xvfb_cleanup EXIT
start_xvfb 1280x800
MAP_WATCH=build-bench/map_watch
startup_program quorvane Quorvane build-bench/quorvane
startup_program "bare Qt" Bare build-bench/bench/bare_window
startup_program "bare Qt, our font" Bare build-bench/bench/bare_window --window-font
compare_startup "$runs" build-bench/startup

echo "Calculate through the widgets:"
build-bench/bench/calc_bench 2000 | sed 's/^/  /'
