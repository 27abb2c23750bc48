#!/usr/bin/env bash
# Measures the air panel against the psychrometer equation: redraws the two
# pictures in docs/ and prints the table of the README's section "How accurate
# is the air calculation?".
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/stage.sh
stage "installing what is missing"
tools/install-deps.sh
stage "building the accuracy tool in build/"
quietly cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_ACCURACY=ON
build build --target air_accuracy -j"$(nproc)"
stage "measuring"
build/tools/accuracy/air_accuracy docs
