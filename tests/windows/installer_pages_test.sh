#!/usr/bin/env bash
# The installer's first page, as a user on a Chinese and on an English system
# sees it, read back from the screen: the window's title names the program by
# its Chinese name, the page's text is in the system's language (read by OCR),
# and the welcome picture is our icon. Screenshots are kept in OUT.
# usage: installer_pages_test.sh INSTALLER OUT
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 INSTALLER OUT" >&2; exit 2; }
installer=$(realpath "$1") out=$2
here=$(cd "$(dirname "$0")" && pwd)
tools=$here/../../tools
source "$tools/lib/xvfb.sh"
require_commands wine wineserver Xvfb xwininfo xdotool import convert tesseract
tesseract --list-langs 2>/dev/null | grep -qx chi_sim || {
    echo "failed: tesseract has no Simplified Chinese (tesseract-ocr-chi-sim)"
    exit 1
}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'xvfb_cleanup; wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
prepared=$("$tools/windows/wine/wine-prefix.sh" "desktop${QUORVANE_WINE_VARIANT:+-$QUORVANE_WINE_VARIANT}")
source "$tools/lib/wine.sh"
wine_env
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
start_xvfb 1024x768

failures=0
# first_page LOCALE TITLE PHRASE...: starts the installer under LOCALE, in a
# fresh copy of the prefix, and checks its first page: the window titled
# TITLE, each PHRASE in the page's text (compared without blanks, which OCR
# puts between Chinese characters), our icon's purple strokes on it.
first_page() {
    local locale=$1 title=$2
    shift 2
    local name=${locale%%.*} prefix=$work/prefix-${locale%%.*}
    rm -rf "$prefix"
    cp -a "$prepared" "$prefix"
    LANG=$locale LC_ALL=$locale WINEPREFIX=$prefix wine "$installer" &
    local pid=$! id=
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1) && [ -n "$id" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$id" ]; then
        echo "$name: no window titled \"$title\" showed; the windows shown:"
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
        import -window root "$out/installer-first-page-$name.png"
        failures=$((failures + 1))
        WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
        return
    fi
    # The page as drawn: the window's own area of the screen, once it settled.
    local geometry shot=$out/installer-first-page-$name.png
    geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h "+" x "+" y }')
    wait_until_stable import -window root -crop "$geometry" png:-
    import -window root -crop "$geometry" +repage "$shot"
    # Tesseract reads dialog text well at three times its size.
    local text
    text=$(convert "$shot" -colorspace Gray -resize 300% png:- | tesseract - - -l chi_sim+eng 2>/dev/null)
    local squeezed=${text//[[:space:]]/} phrase missing=()
    for phrase in "$@"; do
        [[ $squeezed == *"${phrase//[[:space:]]/}"* ]] || missing+=("$phrase")
    done
    local purple
    purple=$(convert "$shot" -fuzz 8% -fill black +opaque 'rgb(120,30,160)' -fill white -opaque 'rgb(120,30,160)' \
        -format '%[fx:int(w*h*mean+0.5)]' info:)
    if [ ${#missing[@]} -gt 0 ] || [ "$purple" -lt 200 ]; then
        [ ${#missing[@]} -eq 0 ] || echo "$name: the first page ($shot) lacks $(printf '"%s" ' "${missing[@]}")"
        [ "$purple" -ge 200 ] || echo "$name: the first page ($shot) lacks our icon (purple pixels: $purple)"
        echo "$name: read back:"
        sed 's/^/    /' <<<"$text"
        failures=$((failures + 1))
    else
        echo "$name: \"$title\", with $(printf '"%s" ' "$@")and our icon ($purple purple pixels): $shot"
    fi
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

first_page zh_CN.UTF-8 "涂装计算器 Quorvane 安装" "欢迎使用 涂装计算器 Quorvane 安装程序" \
    "在安装之前，请先关闭其他所有应用程序" "下一步" "取消"
# (Wine draws the Chinese name in the English title's large font as boxes:
# it links no Chinese font to that one, where Windows does.)
first_page en_US.UTF-8 "涂装计算器 Quorvane Setup" "Welcome to" "recommended that you close all other applications" \
    "Click Next to continue" "Cancel"
[ "$failures" -eq 0 ] || exit 1
