#!/usr/bin/env bash
# Runs the fuzz target from the seed corpus for a bounded time in a scratch
# folder; any finding fails (libFuzzer exits non-zero and leaves the input
# that broke a property in the scratch folder).
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=$4
rm -rf "$work" && mkdir -p "$work/corpus"
cp "$seeds"/* "$work/corpus/"
cd "$work"
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" corpus 2>fuzz.log ||
    { tail -40 fuzz.log; exit 1; }
grep -E '^(Done|stat::number_of_executed_units)' fuzz.log
