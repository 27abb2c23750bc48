#!/usr/bin/env bash
# Prepares a Wine prefix of Quorvane's own and prints its path: "offscreen"
# has no graphics driver at all, for the Qt Test suites, which draw only into
# their own images; "desktop" draws on the X server in DISPLAY, and so does
# "bench", the benchmarks' own, whose wineserver they end without ending a
# test's programs. All are 64-bit prefixes of Wine's default Windows version;
# with "-win7" after the kind, the prefix is a 32-bit one that reports
# Windows 7, for the legacy build. Latin text gets Wine's Tahoma, and the
# Chinese fonts a Windows program asks for (Microsoft YaHei, SimSun, NSimSun)
# are the Noto CJK font of this machine. A prefix is made anew when this
# script, tools/lib/wine.sh or the installed Wine changes: its folder is named
# by a key of them. (Prefixes of other keys are left alone: another checkout
# may be using one.)
set -euo pipefail
kind=${1:?usage: wine-prefix.sh offscreen|desktop|bench[-win7]}
case $kind in
    offscreen | desktop | bench) ;;
    offscreen-win7 | desktop-win7 | bench-win7) export WINEARCH=win32 ;;
    *) echo "wine-prefix.sh: no prefix kind $kind" >&2; exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../lib/cache.sh"
source "$here/../../lib/wine.sh"
wine_env
cache=$(cache_root)
key=$(
    {
        cat "$here/wine-prefix.sh" "$here/../../lib/wine.sh"
        wine --version
        dpkg-query -W -f='${Package} ${Version}\n' 'wine*' 'libwine*' 2>/dev/null | sort || true
    } | sha256sum | cut -c1-12
)
prefix=$cache/wine-$kind-$key
export WINEPREFIX=$prefix
# Test programs start in parallel: one makes the prefix while the others wait.
cache_lock "$cache/wine-$kind.lock"
# Wine's programs and its server outlive the commands that start them: they
# must not hold the lock.
unlocked() { "$@" {cache_lock_fd}>&-; }
if [ ! -f "$prefix/.quorvane-ready" ]; then
    # An unfinished one of this key, and the one of the time before keys.
    unlocked env WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    rm -rf "$prefix" "$cache/wine-$kind"
    mkdir -p "$prefix"
    unlocked wineboot -i >"$prefix.log" 2>&1 || {
        cat "$prefix.log" >&2
        echo "wine-prefix.sh: wineboot could not make $prefix" >&2
        exit 1
    }
    unlocked wineserver -w
    for font in tahoma.ttf tahomabd.ttf marlett.ttf; do
        cp "/usr/share/wine/fonts/$font" "$prefix/drive_c/windows/Fonts/" 2>/dev/null || true
    done
    for family in "Microsoft YaHei" "SimSun" "NSimSun"; do
        unlocked wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /d "Noto Sans CJK SC" /f \
            >/dev/null 2>&1
    done
    unlocked wine reg add 'HKCU\Software\Wine\DllOverrides' /v winemenubuilder.exe /d "" /f >/dev/null 2>&1
    if [ "$kind" = offscreen ] || [ "$kind" = offscreen-win7 ]; then
        unlocked wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    fi
    if [ "${WINEARCH:-}" = win32 ]; then
        unlocked wine reg add 'HKCU\Software\Wine' /v Version /d win7 /f >/dev/null 2>&1
    fi
    unlocked wineserver -w
    touch "$prefix/.quorvane-ready"
fi
echo "$prefix"
