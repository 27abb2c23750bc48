#!/usr/bin/env bash
# Installs what is missing, builds Quorvane with its tests and runs the whole
# suite without needing a display of the caller's.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure
