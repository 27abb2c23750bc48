#!/usr/bin/env bash
# The Windows packages under Wine, on an X server of their own:
# - the portable zip holds exactly the program, the files of the list of
#   shipped files and the licences, the legacy one imports nothing that
#   Windows 7 lacks, and the program starts from the unpacked folder alone;
# - the installer installs silently, on a Chinese system, with its Start-menu
#   folder of three entries, the installed program starts; the next version
#   (the same build with a raised version, when given, with NEXT_VERSION)
#   installs over it on an English system and leaves one program, the same
#   entries (the uninstaller's by its English name) and one uninstall entry;
#   the silent uninstall, on a Chinese system again, leaves nothing of ours
#   behind.
# usage: package_test.sh INSTALLER ZIP SHIPPED OUT [NEXT_INSTALLER]
#   SHIPPED is the build's resolved list of shipped files (shipped-files.tsv).
set -euo pipefail
[ $# -ge 4 ] && [ $# -le 5 ] || { echo "usage: $0 INSTALLER ZIP SHIPPED OUT [NEXT_INSTALLER]" >&2; exit 2; }
installer=$(realpath "$1") zip=$(realpath "$2") shipped_list=$(realpath "$3") out=$4 next=${5:+$(realpath "$5")}
here=$(cd "$(dirname "$0")" && pwd)
tools=$here/../../tools
source "$tools/lib/xvfb.sh"
require_commands wine wineserver unzip Xvfb xwininfo xdotool import
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'xvfb_cleanup; wineserver -k 2>/dev/null || true; [ -n "${KEEP_PREFIX:-}" ] || rm -rf "$work"' EXIT

# A prefix of this test's own, a copy of the prepared desktop prefix, so that
# nothing of an earlier run can hide what this one leaves behind.
prepared=$("$tools/windows/wine/wine-prefix.sh" "desktop${QUORVANE_WINE_VARIANT:+-$QUORVANE_WINE_VARIANT}")
cp -a "$prepared" "$work/prefix"
source "$tools/lib/wine.sh"
wine_env
export WINEPREFIX=$work/prefix
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
start_xvfb 1280x800

# The main build: Qt 6, 64-bit; the legacy one: Qt 5.15, 32-bit.
if [ "${QUORVANE_WINE_VARIANT:-}" = win7 ]; then
    legacy=1 machine="PE32 executable (GUI) Intel 80386"
else
    legacy= machine="PE32+ executable (GUI) x86-64"
fi
# The zip holds the program, our licences and exactly the files of the list
# of shipped files.
shipped=$(cut -f3 "$shipped_list")
[ -n "$shipped" ] || { echo "no file in $shipped_list"; exit 1; }
expected="$shipped quorvane.exe LICENSE.txt user-guide.zh_CN.txt licenses/GPL-3.txt licenses/LGPL-3.txt licenses/QT-NOTICE.txt
licenses/MinGW-GCC-runtime.txt licenses/MinGW-w64-winpthreads.txt licenses/Qt-translations.txt"
contents=$(unzip -Z1 "$zip" | grep -v '/$' | grep -v '^licenses/qt-third-party/' | sort | xargs)
[ "$contents" = "$(echo $expected | xargs -n1 | sort | xargs)" ] ||
    { echo "the zip holds: $contents"; echo "expected: $(echo $expected | xargs -n1 | sort | xargs)"; exit 1; }
unzip -q "$zip" -d "$work/portable"
# Every third-party component compiled into this Qt has its notice, and no
# other has one.
python3 "$tools/windows/qt/qt_notices.py" check "${QUORVANE_QT_NOTICES:?}" \
    "$work/portable/licenses/qt-third-party"
grep -q "GCC RUNTIME LIBRARY EXCEPTION" "$work/portable/licenses/MinGW-GCC-runtime.txt" ||
    { echo "the GCC runtime's licence lacks its exception"; exit 1; }
grep -q "winpthreads" "$work/portable/licenses/MinGW-w64-winpthreads.txt" ||
    { echo "no licence of winpthreads"; exit 1; }
echo "zip: $contents"
if [ -n "$legacy" ]; then
    # Wine has the newer functions even when it reports Windows 7: read the
    # import tables of every shipped binary, as shipped, instead.
    checker=$tools/windows/win7/check_win7_imports.py
    python3 "$checker" derive /usr/share/mingw-w64/include "$tools/windows/win7/post-win7-unguarded.txt" \
        "$work/post-win7.txt" >/dev/null
    mapfile -t binaries < <(find "$work/portable" -type f \( -iname '*.exe' -o -iname '*.dll' \) | sort)
    python3 "$checker" check --shipped "$shipped_list" "$work/post-win7.txt" "${binaries[@]}"
fi
kind=$(file -b "$work/portable/quorvane.exe")
[[ $kind == "$machine"* ]] || { echo "quorvane.exe is $kind, not $machine"; exit 1; }
echo "quorvane.exe: $kind"
WINDOW_WAIT_SECONDS=60 start_and_wait_for_window wine "$work/portable/quorvane.exe"
echo "the program from the unpacked zip mapped its window"
stop_program

# Without its platform plugin the window cannot open: the reason in Chinese,
# in Windows' own box when started from the desktop (and not Qt's English
# one first, which would keep this one from showing), and status 1. Started from C:, where no Qt of this machine's
# folders can be found by the paths built into Qt.
cp -a "$work/portable" "$work/broken"
rm "$work/broken/platforms/qwindows.dll"
cd "$WINEPREFIX/drive_c"
status=0
# (Bounded: were Qt's own box to show first, it would wait for a click.)
said=$(timeout 120 wine "$work/broken/quorvane.exe" 2>&1 >/dev/null | tr -d '\r') || status=$?
[ "$status" -eq 1 ] || { echo "without its platform plugin, into a pipe, it ended with status $status"; exit 1; }
reason="quorvane：无法打开窗口系统：找不到 Qt 平台插件“windows”；可用的平台插件："
[[ $said == "$reason"* ]] || { echo "without its platform plugin, into a pipe, it said: $said"; exit 1; }
WINDOW_WAIT_SECONDS=60 start_and_wait_for_window wine_from_desktop "$work/broken/quorvane.exe" ||
    { echo "without its platform plugin, started from the desktop, no box titled Quorvane showed"; exit 1; }
import -window root "$out/quorvane-wine-no-platform.png"
# Keys go to the focused window: Wine takes no synthetic events sent to one.
box=$(xdotool search --onlyvisible --name '^Quorvane$' | head -n1)
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key Return
for _ in $(seq 300); do kill -0 "$_app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$_app_pid" 2>/dev/null && { echo "the box did not close with Enter"; exit 1; }
status=0
wait "$_app_pid" || status=$?
_app_pid=
cd - >/dev/null
[ "$status" -eq 1 ] || { echo "without its platform plugin it ended with status $status, not 1"; exit 1; }
echo "without its platform plugin: \"$said\" into a pipe; from the desktop a box titled Quorvane" \
    "(screenshot $out/quorvane-wine-no-platform.png), then status 1"
wineserver -w

# start_menu_entries: our Start-menu folders' entries, "folder/entry" a line.
start_menu_entries() {
    find "$WINEPREFIX/drive_c" -path '*Start Menu*' -type f -path '*涂装计算器 Quorvane/*' |
        sed 's|.*/\([^/]*/[^/]*\)$|\1|' | sort
}
# Installed as on a Chinese system: the Start-menu folder and its three
# entries carry the program's Chinese name, the uninstaller's too.
LC_ALL=zh_CN.UTF-8 wine "$installer" /S
installed=$WINEPREFIX/drive_c/Program\ Files/Quorvane
[ -f "$installed/quorvane.exe" ] || { echo "the installer put no quorvane.exe in Program Files"; exit 1; }
echo "installed: $(cd "$installed" && find . -type f | sort | xargs)"
entries=$(start_menu_entries)
expected="涂装计算器 Quorvane/使用说明.lnk
涂装计算器 Quorvane/涂装计算器 Quorvane.lnk
涂装计算器 Quorvane/卸载 涂装计算器 Quorvane.lnk"
[ "$entries" = "$(sort <<<"$expected")" ] ||
    { echo "the Start menu holds: $entries"; echo "expected: $expected"; exit 1; }
echo "Start-menu entries: $(xargs -d '\n' <<<"$entries")"
# Windows' editors read it as UTF-8, Notepad of Windows 7 too: a byte-order
# mark and CRLF line ends.
head -c 3 "$installed/user-guide.zh_CN.txt" | od -An -tx1 | grep -q 'ef bb bf' &&
    grep -q $'用户指南\r$' "$installed/user-guide.zh_CN.txt" ||
    { echo "the installed user guide is not UTF-8 with a byte-order mark and CRLF line ends"; exit 1; }
WINDOW_WAIT_SECONDS=60 start_and_wait_for_window wine "$installed/quorvane.exe"
echo "the installed program mapped its window"
stop_program

# uninstall_entries: the uninstall entries of ours in the registry, one a line.
# grep: 0 found, 1 none (an empty answer), anything else an error of its own.
# (Each grep on its own: in a pipeline the last one's "none" would hide the
# first one's error.)
uninstall_entries() {
    local status=0 keys
    keys=$(grep -ahF 'CurrentVersion\\Uninstall\\' "$WINEPREFIX"/*.reg) || status=$?
    [ "$status" -le 1 ] || { echo "reading the registry failed (grep: $status)" >&2; return 1; }
    status=0
    grep -i quorvane <<<"$keys" || status=$?
    [ "$status" -le 1 ] || { echo "reading the registry failed (grep: $status)" >&2; return 1; }
}
# count_lines TEXT: its non-empty lines (wc -l counts one for an empty text).
count_lines() {
    local status=0
    grep -c . <<<"$1" || status=$?
    [ "$status" -le 1 ] || { echo "counting lines failed (grep: $status)" >&2; return 1; }
}
if [ -n "$next" ]; then
    # The next version, installed over this one on an English system,
    # replaces it: one program, one uninstall entry, of the new version, and
    # the same Start-menu entries, the uninstaller's by its English name (the
    # old uninstaller removed its Chinese one).
    LC_ALL=en_US.UTF-8 wine "$next" /S
    wineserver -w
    programs=$(find "$WINEPREFIX/drive_c" -iname quorvane.exe | wc -l)
    links=$(start_menu_entries)
    folders=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -type d -iname '*quorvane*')
    entries=$(uninstall_entries)
    echo "after installing the next version over it: $programs program(s)," \
        "Start-menu entries: $(xargs -d '\n' <<<"$links"), Start-menu folder(s): ${folders//$WINEPREFIX\/drive_c\//}," \
        "uninstall entries: $entries"
    [ "$programs" -eq 1 ] && [ "$links" = "$(sort <<<"${expected/卸载 /Uninstall }")" ] &&
        [ "$(count_lines "$folders")" -eq 1 ] &&
        [ "$(count_lines "$entries")" -eq 1 ] || { echo "the upgrade did not leave exactly one of each"; exit 1; }
    grep -ahF -A20 "$entries" "$WINEPREFIX"/*.reg | grep -m1 '"DisplayVersion"' | grep -qF "\"${NEXT_VERSION:?}\"" ||
        { echo "the uninstall entry is not of version $NEXT_VERSION"; exit 1; }
    WINDOW_WAIT_SECONDS=60 start_and_wait_for_window wine "$installed/quorvane.exe"
    echo "the upgraded program mapped its window"
    stop_program
fi

# (On a Chinese system: the entries of another language's name go too.)
LC_ALL=zh_CN.UTF-8 wine "$installed/Uninstall.exe" /S
# The uninstaller copies itself away and finishes on its own: wait for it.
for _ in $(seq 300); do [ -e "$installed" ] || break; sleep 0.1; done
wineserver -w
leftovers=$(find "$WINEPREFIX/drive_c" \( -iname '*quorvane*' -o -name '涂装计算器*' -o -name '使用说明*' \) -print)
# grep: 0 found, 1 none, anything else (an unreadable registry) an error.
status=0
registry=$(grep -il quorvane "$WINEPREFIX"/*.reg) || status=$?
[ "$status" -le 1 ] || { echo "reading the registry failed (grep: $status)"; exit 1; }
if [ -e "$installed" ] || [ -n "$leftovers" ] || [ -n "$registry" ]; then
    echo "left after uninstalling: $leftovers ${registry:+(registry: $registry)}"
    [ -e "$installed" ] && find "$installed"
    exit 1
fi
echo "the uninstaller left nothing of ours"
