#!/usr/bin/env bash
# Installs what is missing, builds Quorvane with its tests and its Debian
# package exactly as a release does (tools/packages.sh), and runs the whole
# suite without needing a display of the caller's: the tests themselves, the
# same suite built with AddressSanitizer and UndefinedBehaviorSanitizer, and a
# minute of fuzzing of the number conversions. About 6 to 10 minutes on two
# cores the first time; one line is printed per stage.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/stage.sh
source tools/packages.sh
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
# Afresh and with its tests named: a tree configured earlier by hand without
# them would make the sanitized suite an empty one.
quietly cmake --fresh -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_SANITIZE=ON -DBUILD_TESTING=ON
build build-asan -j"$jobs"

stage "fuzzer build (clang, libFuzzer) in build-fuzz/"
quietly env CXX=clang++ cmake --fresh -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON
build build-fuzz --target fuzz_number_conversions -j"$jobs"

stage "building the program, its tests and its Debian package in build/ (as a release does)"
package_configure linux "$PWD" build -DBUILD_TESTING=ON -DQUORVANE_ACCURACY=ON \
    -DQUORVANE_SANITIZED_BUILD="$PWD/build-asan" \
    -DQUORVANE_FUZZER="$PWD/build-fuzz/fuzz_number_conversions"
package_build linux build

stage "running the suite (with the sanitized suite and 60 s of fuzzing; about 3 minutes)"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"
package_keep_tested linux build
stage "done"
