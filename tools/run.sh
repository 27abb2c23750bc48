#!/usr/bin/env bash
# Installs what is missing, builds Quorvane and starts it. One line is printed
# per stage; the build's own output only when it fails.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/stage.sh
source tools/packages.sh

stage "installing what is missing"
tools/install-deps.sh
stage "building Quorvane in build/ (as its Debian package is built)"
package_configure linux "$PWD" build
build build --target quorvane -j"$(nproc)"
stage "starting build/quorvane"
exec build/quorvane "$@"
