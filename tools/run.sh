#!/usr/bin/env bash
# usage: bash tools/run.sh [QUORVANE_OPTIONS...]
# Installs what is missing, builds Quorvane in build-run/ and starts it; options are passed to the program.
#
# build-run/ is this command's own: it is configured as the Debian package is
# (tools/lib/packages.sh) only when that configuration changes, and otherwise
# built again incrementally, so after an edit only what changed is compiled.
# One line is printed per stage; the build's own output only when it fails.
set -euo pipefail
source "$(dirname "$0")/lib/help.sh"
answer_help "$0" "$@"
cd "$(dirname "$0")/.."
for lib in stage configure packages; do source "tools/lib/$lib.sh"; done

stage "installing what is missing"
tools/install-deps.sh
stage "building Quorvane in build-run/ (as its Debian package is built)"
package_configure linux "$PWD" build-run
build_tree build-run --target quorvane -j"$(nproc)"
stage "starting build-run/quorvane"
exec build-run/quorvane "$@"
