#!/usr/bin/env bash
# Run inside the arm64 build chroot (tools/lib/arm64.sh), in the sources:
# builds the arm64 Debian package in DIR through the package definition, and
# writes DIR/SYSTEM, the system it was built on. With --suite, then runs the
# whole suite under qemu-user (worked examples, prompts, panels, window,
# command line, the window on an Xvfb, the package), and the calculations'
# tests once more from a build whose compiler flags ask for fused and
# reordered arithmetic, which the calculations must not take.
# usage: tools/linux/arm64-build.sh DIR [--suite]
set -euo pipefail
dir=${1:?usage: arm64-build.sh DIR [--suite]} suite=${2:-}
for lib in stage configure cache packages tested; do source "tools/lib/$lib.sh"; done
# Qt warns when it has no runtime folder.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
stage "arm64: building Quorvane, its tests and its Debian package in $dir/ (cross-compiled)"
if [ -n "$suite" ]; then testing=ON; else testing=OFF; fi
package_configure linux-arm64 "$PWD" "$dir" -DBUILD_TESTING=$testing
package_build linux-arm64 "$dir"
tested_system "$dir" >"$dir/SYSTEM"
stage "arm64: $(basename "$dir"/packages/*.deb) ($(dpkg-deb -f "$dir"/packages/*.deb Depends))"
[ -n "$suite" ] || exit 0

# Every test must run here: one that lacks a tool fails.
export QUORVANE_REQUIRE_ALL=1
stage "arm64: running the suite under qemu-user"
ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$(nproc)"

# A packager's flags come before the calculations' own: however fast and loose
# they ask the arithmetic to be, the worked examples must still come out to
# the last bit.
stage "arm64: the calculations built with -O3 -ffast-math -ffp-contract=fast, under qemu-user"
CXXFLAGS="-O3 -ffast-math -ffp-contract=fast" package_configure linux-arm64 "$PWD" "$dir-fast-math" -DBUILD_TESTING=ON
build_tree "$dir-fast-math" --target test_calculations test_number_conversions -j"$(nproc)"
ctest --test-dir "$dir-fast-math" --output-on-failure --no-tests=error -R '^test_(calculations|number_conversions)$'
stage "arm64: done"
