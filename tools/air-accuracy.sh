#!/usr/bin/env bash
# usage: bash tools/air-accuracy.sh
# Measures the air panel against the psychrometer equation: redraws the two pictures in docs/ and prints the table.
#
# The table is the one of docs/air-accuracy.md. The tool is built in its own
# folder, build-accuracy/, configured only when its configuration changes.
set -euo pipefail
source "$(dirname "$0")/lib/help.sh"
answer_help "$0" "$@"
cd "$(dirname "$0")/.."
for lib in stage configure; do source "tools/lib/$lib.sh"; done
[ $# -eq 0 ] || { echo "usage: bash tools/air-accuracy.sh (see --help)" >&2; exit 2; }
stage "installing what is missing"
tools/install-deps.sh
stage "building the accuracy tool in build-accuracy/"
configure_tree build-accuracy -S . -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_ACCURACY=ON -DBUILD_TESTING=OFF
build_tree build-accuracy --target air_accuracy -j"$(nproc)"
stage "measuring"
build-accuracy/tools/accuracy/air_accuracy docs
