#!/usr/bin/env bash
# Installs what is missing, builds Quorvane with its tests and runs the whole
# suite without needing a display of the caller's: the tests themselves, the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, and a
# minute of fuzzing of the number conversions.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
jobs=$(nproc)

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs" >/dev/null
CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_number_conversions -j"$jobs" >/dev/null

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVANE_SANITIZED_BUILD="$PWD/build-asan" \
    -DQUORVANE_FUZZER="$PWD/build-fuzz/fuzz_number_conversions" >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"
