#!/usr/bin/env bash
# The installer's first two pages, as a user on a Chinese and on an English
# system sees them, read back from the screen: the window's title names the
# program by its Chinese name, the pages' text is in the system's language
# (read by OCR), the licence page has our note above the licence, and our
# icon is on the welcome picture and in the header. Screenshots are kept in
# OUT.
# usage: installer_pages_test.sh INSTALLER OUT
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 INSTALLER OUT" >&2; exit 2; }
installer=$(realpath "$1") out=$2
here=$(cd "$(dirname "$0")" && pwd)
tools=$here/../../tools
source "$tools/lib/xvfb.sh"
require_commands wine wineserver Xvfb xwininfo xdotool import convert tesseract
languages=$(tesseract --list-langs 2>&1) || true
for language in eng chi_sim; do
    grep -qx "$language" <<<"$languages" ||
        { echo "failed: tesseract cannot read $language (tesseract-ocr-eng, tesseract-ocr-chi-sim)"; exit 1; }
done
locales=$(locale -a)
for locale in zh_CN en_US; do
    grep -qix "$locale\.utf-\?8" <<<"$locales" || { echo "failed: no $locale.UTF-8 locale here"; exit 1; }
done
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
# Each run's Wine in its own prefix: end each of them.
end_wine() {
    local prefix
    for prefix in "$work"/prefix-*; do
        [ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    done
}
trap 'xvfb_cleanup; end_wine; rm -rf "$work"' EXIT
prepared=$("$tools/windows/wine/wine-prefix.sh" "desktop${QUORVANE_WINE_VARIANT:+-$QUORVANE_WINE_VARIANT}")
source "$tools/lib/wine.sh"
wine_env
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
start_xvfb 1024x768

# purple_pixels IMAGE: how many of its pixels are the purple of our icon's strokes.
purple_pixels() {
    convert "$1" -fuzz 8% -fill black +opaque 'rgb(120,30,160)' -fill white -opaque 'rgb(120,30,160)' \
        -format '%[fx:int(w*h*mean+0.5)]' info:
}

failures=0
# read_page ID SHOT MIN_PURPLE PHRASE...: the page shown in window ID, saved
# as SHOT, holds each PHRASE (compared without blanks, which OCR puts between
# Chinese characters, and without case) and at least MIN_PURPLE pixels of our
# icon. Read up to three times: a page may still be drawing when it seems
# settled on a busy machine.
read_page() {
    local id=$1 shot=$2 min_purple=$3
    shift 3
    local geometry text purple phrase squeezed missing=() attempt
    for attempt in 1 2 3; do
        geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
            /Width:/ { w = $NF } /Height:/ { h = $NF } END { print w "x" h "+" x "+" y }') ||
            { echo "$shot: the window is gone"; return 1; }
        wait_until_stable import -window root -crop "$geometry" png:- || true
        import -window root -crop "$geometry" +repage "$shot"
        # Tesseract reads dialog text well at three times its size.
        text=$(convert "$shot" -colorspace Gray -resize 300% png:- | tesseract - - -l chi_sim+eng 2>&1) ||
            { echo "$shot: tesseract failed: $text"; return 1; }
        squeezed=${text//[[:space:]]/}
        squeezed=${squeezed,,}
        missing=()
        for phrase in "$@"; do
            phrase=${phrase//[[:space:]]/}
            [[ $squeezed == *"${phrase,,}"* ]] || missing+=("$phrase")
        done
        purple=$(purple_pixels "$shot")
        [ ${#missing[@]} -gt 0 ] || [ "$purple" -lt "$min_purple" ] || break
        sleep 2
    done
    if [ ${#missing[@]} -gt 0 ] || [ "$purple" -lt "$min_purple" ]; then
        [ ${#missing[@]} -eq 0 ] || echo "$shot lacks $(printf '"%s" ' "${missing[@]}")"
        [ "$purple" -ge "$min_purple" ] || echo "$shot lacks our icon ($purple purple pixels, not $min_purple)"
        echo "read back:"
        sed 's/^/    /' <<<"$text"
        return 1
    fi
    echo "$shot: $(printf '"%s" ' "$@")and our icon ($purple purple pixels)"
}

# first_pages LOCALE TITLE WELCOME_PHRASES LICENCE_PHRASES: the installer
# started under LOCALE, in a fresh copy of the prefix: its window titled
# TITLE, its welcome page, then its licence page (phrases separated by "|").
first_pages() {
    local locale=$1 title=$2 welcome=$3 licence=$4
    local name=${locale%%.*} prefix=$work/prefix-${locale%%.*} id= phrases
    cp -a "$prepared" "$prefix"
    LANG=$locale LC_ALL=$locale WINEPREFIX=$prefix wine "$installer" &
    local pid=$!
    for _ in $(seq 600); do
        id=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n1) && [ -n "$id" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "$id" ]; then
        echo "$name: no window titled \"$title\" showed; the windows shown:"
        xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
        import -window root "$out/installer-$name-no-window.png"
        failures=$((failures + 1))
    else
        IFS='|' read -ra phrases <<<"$welcome"
        read_page "$id" "$out/installer-$name-welcome.png" 500 "${phrases[@]}" || failures=$((failures + 1))
        # Keys go to the focused window: Wine takes no synthetic events sent to one.
        xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
        xdotool key Return
        sleep 1
        IFS='|' read -ra phrases <<<"$licence"
        read_page "$id" "$out/installer-$name-licence.png" 60 "${phrases[@]}" || failures=$((failures + 1))
    fi
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

first_pages zh_CN.UTF-8 "涂装计算器 Quorvane 安装" \
    "欢迎使用 涂装计算器 Quorvane 安装程序|在安装之前，请先关闭其他所有应用程序|下一步|取消" \
    "许可证协议|在安装 涂装计算器 Quorvane 之前，请阅读许可证条款|此说明仅供理解，以英文原文为准|Note: the licence of Quorvane"
# (Wine draws the Chinese name in the English welcome title's large font, and
# the Chinese note in the licence box, as boxes: it links no Chinese font to
# those two fonts, where Windows does.)
first_pages en_US.UTF-8 "涂装计算器 Quorvane Setup" \
    "Welcome to|recommended that you close all other applications|Click Next to continue|Cancel" \
    "License Agreement|Please review the license terms|the licence of Quorvane (MIT License)|I Agree"
[ "$failures" -eq 0 ] || exit 1
