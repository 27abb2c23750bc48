#!/usr/bin/env bash
# usage: bash tools/test.sh
# Installs what is missing, builds Quorvane and its Debian package as a release does, and runs the whole suite.
#
# The suite needs no display of the caller's. It is the tests themselves, the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), and a minute of fuzzing of the number conversions
# (build-fuzz/, clang and libFuzzer); the program, its tests and its .deb are
# built in build/ through the package definition (tools/lib/packages.sh).
# Each tree is configured only when its configuration changes, and otherwise
# built again incrementally. When every test passed on a clean checkout that
# did not change during the run, the .deb is kept as the commit's tested
# package, for tools/release.sh. One line is printed per stage.
set -euo pipefail
source "$(dirname "$0")/lib/help.sh"
answer_help "$0" "$@"
cd "$(dirname "$0")/.."
for lib in stage configure cache packages tested; do source "tools/lib/$lib.sh"; done
[ $# -eq 0 ] || { echo "usage: bash tools/test.sh (see --help)" >&2; exit 2; }
tested_begin "$PWD"
jobs=$(nproc)
# Qt warns when it has no runtime folder, as when started as root.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
fi

# Here every test must run: one that lacks a tool fails instead of skipping.
export QUORVANE_REQUIRE_ALL=1

stage "installing what is missing"
tools/install-deps.sh test

stage "sanitizer build (AddressSanitizer and UndefinedBehaviorSanitizer) in build-asan/"
# With its tests named: a tree configured without them would make the
# sanitized suite an empty one.
configure_tree build-asan -S . -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON -DBUILD_TESTING=ON
build_tree build-asan -j"$jobs"

stage "fuzzer build (clang, libFuzzer) in build-fuzz/"
CXX=clang++ configure_tree build-fuzz -S . -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON
build_tree build-fuzz --target fuzz_number_conversions -j"$jobs"

stage "building the program, its tests and its Debian package in build/ (as a release does)"
package_configure linux "$PWD" build -DBUILD_TESTING=ON -DQUORVANE_ACCURACY=ON \
    -DQUORVANE_SANITIZED_BUILD="$PWD/build-asan" \
    -DQUORVANE_FUZZER="$PWD/build-fuzz/fuzz_number_conversions"
package_build linux build

stage "running the suite (with the sanitized suite and 60 s of fuzzing)"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
tested_keep linux build
stage "done"
