#!/usr/bin/env bash
# Runs a cross-built Windows test program under Wine, in Quorvane's own
# offscreen prefix (the 32-bit Windows 7 one with QUORVANE_WINE_VARIANT=win7), with the folders of QUORVANE_WINE_DLL_DIRS (separated by
# ":") on its DLL path. A Qt Test program's report is written to a file and
# printed from there, since Wine does not pass its console output on when it
# is not a terminal.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
shift
source "$here/../../lib/wine.sh"
wine_env
# A prefix that cannot be made stops the run here, with its message.
if [ -n "${QUORVANE_WINEPREFIX:-}" ]; then
    WINEPREFIX=$QUORVANE_WINEPREFIX
else
    WINEPREFIX=$("$here/wine-prefix.sh" "offscreen${QUORVANE_WINE_VARIANT:+-$QUORVANE_WINE_VARIANT}")
fi
export WINEPREFIX
use_wine_dll_dirs
pass_qt_variables_to_wine
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
status=0
wine "$program" "$@" -o "Z:$report,txt" || status=$?
cat "$report"
exit "$status"
