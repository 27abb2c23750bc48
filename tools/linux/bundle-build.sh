#!/usr/bin/env bash
# Run inside the Debian 11 chroot (tools/lib/bundle-chroot.sh), in the
# sources, with QUORVANE_QT_X86_64 and QUORVANE_QT_AARCH64 naming our Qt
# 5.15 builds: builds the self-contained package for ARCH (x86_64, or
# aarch64 cross-compiled) in DIR through the package definition, and writes
# DIR/SYSTEM, the system it was built on. With --suite, then runs the whole
# suite (under qemu-user for aarch64): worked examples, prompts, panels,
# window, command line, the window on an Xvfb, and the folder's own checks;
# for aarch64 also the calculations' tests from a build whose compiler flags
# ask for fused and reordered arithmetic, which the calculations must not take.
# usage: tools/linux/bundle-build.sh ARCH DIR [--suite]
set -euo pipefail
arch=${1:?usage: bundle-build.sh ARCH DIR [--suite]} dir=${2:?usage: bundle-build.sh ARCH DIR [--suite]}
suite=${3:-}
for lib in stage configure cache packages tested; do source "tools/lib/$lib.sh"; done
# Qt warns when it has no runtime folder.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
stage "$arch: building Quorvane, its tests and its self-contained packages in $dir/"
if [ -n "$suite" ]; then testing=ON; else testing=OFF; fi
package_configure "linux-$arch" "$PWD" "$dir" -DBUILD_TESTING=$testing
package_build "linux-$arch" "$dir"
tested_system "$dir" >"$dir/SYSTEM"
stage "$arch: $(cd "$dir/packages" && ls | tr '\n' ' ')"
[ -n "$suite" ] || exit 0

# Every test must run here: one that lacks a tool fails.
export QUORVANE_REQUIRE_ALL=1
stage "$arch: running the suite"
(cd "$dir" && ctest --output-on-failure --no-tests=error -j"$(nproc)")
[ "$arch" = aarch64 ] || exit 0

# A packager's flags come before the calculations' own: however fast and loose
# they ask the arithmetic to be, the worked examples must still come out to
# the last bit.
stage "$arch: the calculations built with -O3 -ffast-math -ffp-contract=fast, under qemu-user"
CXXFLAGS="-O3 -ffast-math -ffp-contract=fast" package_configure "linux-$arch" "$PWD" "$dir-fast-math" \
    -DBUILD_TESTING=ON
build_tree "$dir-fast-math" --target test_calculations test_number_conversions -j"$(nproc)"
(cd "$dir-fast-math" && ctest --output-on-failure --no-tests=error -R '^test_(calculations|number_conversions)$')
stage "$arch: done"
