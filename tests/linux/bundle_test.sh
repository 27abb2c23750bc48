#!/usr/bin/env bash
# The self-contained Linux folder of the build in BUILD, installed into a
# folder named with Chinese characters and blanks under OUT: it holds every
# file of the shipped list and every notice; each library that its files
# need is in its lib/ or is one that every X11 desktop has; nothing needs a
# glibc above 2.28; the program finds lib/ beside itself and no file names a
# folder of the build machine; it starts from there with nothing but the
# system's libraries, and Qt's own texts come out in Chinese.
# QUORVANE_TEST_EMULATOR runs the program of a cross build.
# usage: tests/linux/bundle_test.sh BUILD OUT
set -euo pipefail
build=${1:?usage: bundle_test.sh BUILD OUT} out=${2:?usage: bundle_test.sh BUILD OUT}
here=$(cd "$(dirname "$0")" && pwd)
# Taken from the system, as docs/linux-packaging.md says why.
system_libraries="libc.so.6 libm.so.6 libpthread.so.0 libdl.so.2 librt.so.1 libgcc_s.so.1
    ld-linux-x86-64.so.2 ld-linux-aarch64.so.1 libX11.so.6 libX11-xcb.so.1 libxcb.so.1 libfontconfig.so.1
    libfreetype.so.6"
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$out"
folder="$out/涂装 计算器/Quorvane 包"
cmake --install "$build" --prefix "$folder" >/dev/null

# Every file of the list, the program and the notices.
while IFS=$'\t' read -r kind _ path; do
    [ -f "$folder/$path" ] || fail "$path ($kind) is not in the folder"
done <"$build/shipped-files.tsv"
for file in quorvane qt.conf LICENSE user-guide.zh_CN.md icons/quorvane.png icons/quorvane.svg \
    licenses/QT-NOTICE.txt licenses/LGPL-3.txt licenses/GPL-3.txt licenses/Qt-translations.txt \
    licenses/qt-third-party/THIRD-PARTY-NOTICES.txt; do
    [ -s "$folder/$file" ] || fail "$file is missing or empty"
done
debian_notices=$(find "$folder/licenses/debian" -name '*.txt' | wc -l)
libraries=$(awk -F'\t' '$1 == "runtime" || $1 == "system"' "$build/shipped-files.tsv" | wc -l)
[ "$debian_notices" -gt 0 ] && [ "$debian_notices" -le "$libraries" ] ||
    fail "$debian_notices Debian copyright files for $libraries libraries of Debian's"

# Every third-party component compiled into this Qt has its notice, and no
# other has one.
qt_prefix=$(sed -n 's/^Qt5Core_DIR:[A-Z]*=\(.*\)\/lib\/cmake\/Qt5Core$/\1/p' "$build/CMakeCache.txt")
python3 "$here/../../tools/windows/qt/qt_notices.py" check "$qt_prefix/notices" "$folder/licenses/qt-third-party" ||
    fail "the Qt notices do not match what this Qt compiled in"

# What each file needs is beside it or on every desktop.
while IFS= read -r -d '' file; do
    [ "$(head -c4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    for needed in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        [ -f "$folder/lib/$needed" ] && continue
        [[ " $(echo $system_libraries) " == *" $needed "* ]] ||
            fail "${file#"$folder"/} needs $needed, which is neither in lib/ nor a system library"
    done
done < <(find "$folder" -type f -print0)
floor=$(bash "$here/glibc_floor.sh" "$folder" 2.28) || fail "$floor"
echo "${floor##*$'\n'}"

rpath=$(readelf -d "$folder/quorvane" | sed -n 's/.*(RPATH).*\[\(.*\)\]/\1/p')
[ "$rpath" = '$ORIGIN/lib' ] || fail "the program's RPATH is '$rpath', not \$ORIGIN/lib"
for folder_name in "$qt_prefix" "$(cd "$build" && pwd)" "$HOME"; do
    [ -n "$folder_name" ] || continue
    ! grep -rlF "$folder_name" "$folder" || fail "these files name $folder_name"
done

# It starts from there, and Qt's texts are Chinese, under a Chinese locale
# and under LANG=C too (whose codec cannot spell the folder's name).
run() {
    (cd / && timeout 60 env -i PATH=/usr/bin:/bin HOME="$out" LANG="${lang:-zh_CN.UTF-8}" \
        QT_QPA_PLATFORM=offscreen ${QUORVANE_TEST_EMULATOR:-} "$folder/quorvane" "$@")
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
said=$(run --version)
[ "$said" = "涂装计算器 Quorvane 版本 $version" ] || fail "--version said: $said"
for lang in zh_CN.UTF-8 C; do
    help=$(run --help) || fail "--help under LANG=$lang ended with status $?"
    [[ $help == *"在命令行选项上显示帮助"* ]] || fail "--help under LANG=$lang has not Qt's own text in Chinese: $help"
done
echo "PASS: $(du -sh "$folder" | cut -f1) in '$folder', started there: $said"
