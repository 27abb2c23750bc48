#!/usr/bin/env bash
# The .deb that the build made (tools/lib/packages.sh, as a release makes it):
# checks its dependencies and files, validates the desktop entry and
# metainfo, unpacks it into a scratch root and starts the program from there
# until its window maps.
set -euo pipefail
build=$1 work=$2
source "$(dirname "$0")/../tools/lib/xvfb.sh"
trap xvfb_cleanup EXIT
require_commands dpkg-deb dpkg dpkg-architecture objdump fc-match apt-get file desktop-file-validate appstreamcli lintian man Xvfb xwininfo
rm -rf "$work" && mkdir -p "$work/root"

debs=("$build"/packages/quorvane_*.deb)
[ -f "${debs[0]}" ] && [ ${#debs[@]} -eq 1 ] ||
    { echo "not one .deb in $build/packages: tools/test.sh makes it before the suite runs"; exit 1; }
deb=${debs[0]}
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
# The libraries of the package's architecture are in its multiarch folders
# (those of arm64 beside the build machine's own, for a cross-built package,
# which runs under its emulator, qemu-user).
architecture=$(dpkg-deb -f "$deb" Architecture)
multiarch=$(dpkg-architecture -a "$architecture" -qDEB_HOST_MULTIARCH 2>/dev/null)
run=(${QUORVANE_TEST_EMULATOR:+"$QUORVANE_TEST_EMULATOR"})
echo "Depends: $depends"
dpkg-deb -x "$deb" "$work/root"
# What the dependencies must mean, asked of this system rather than spelt out
# (Debian releases name their Qt packages differently): the package of every
# Qt library the program links, the package of Qt's X11 platform plugin, the
# package of the Chinese font, and the package of Qt's Chinese translation.
needed=()
for library in $(objdump -p "$work/root/usr/bin/quorvane" | awk '/NEEDED/ && /libQt/ { print $2 }'); do
    path=$(find "/usr/lib/$multiarch" "/lib/$multiarch" -maxdepth 1 -name "$library" -print -quit 2>/dev/null || true)
    [ -n "$path" ] || { echo "$library is not installed here"; exit 1; }
    needed+=("$(dpkg -S "$(realpath "$path")" | cut -d: -f1)")
done
[ ${#needed[@]} -ge 3 ] || { echo "the program links only these Qt libraries' packages: ${needed[*]}"; exit 1; }
plugin=$(find "/usr/lib/$multiarch/qt6/plugins/platforms" -name libqxcb.so -print -quit 2>/dev/null || true)
[ -n "$plugin" ] || { echo "Qt's X11 platform plugin is not installed here"; exit 1; }
needed+=("$(dpkg -S "$plugin" | cut -d: -f1)")
font=$(fc-match -f '%{file}' 'Noto Sans CJK SC')
needed+=("$(dpkg -S "$(realpath "$font")" | cut -d: -f1)")
translation=$(find /usr/share -path '*/qt6/translations/qtbase_zh_CN.qm' -print -quit)
[ -n "$translation" ] || { echo "Qt's Chinese translation is not installed here"; exit 1; }
needed+=("$(dpkg -S "$translation" | cut -d: -f1)")
for package in "${needed[@]}"; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || { echo "Depends lacks $package"; exit 1; }
done
echo "Depends has the packages of the Qt libraries, the platform plugin, the font and Qt's translation: ${needed[*]}"
# The dependencies resolve on this system. (Not for a package of another
# architecture: beside the system's own, apt does not let it depend on the
# packages for all architectures that do not say so, as Qt's translations;
# tools/test-arm64.sh unpacks it with its dependencies in an arm64 system.)
if [ "$architecture" = "$(dpkg --print-architecture)" ]; then
    apt-get install --simulate --no-install-recommends "$deb" >"$work/simulate.log" 2>&1 ||
        { cat "$work/simulate.log"; exit 1; }
fi

root=$work/root/usr
for file in bin/quorvane share/applications/org.quorvane.Quorvane.desktop \
            share/metainfo/org.quorvane.Quorvane.metainfo.xml share/icons/hicolor/32x32/apps/quorvane.png \
            share/icons/hicolor/scalable/apps/quorvane.svg share/doc/quorvane/copyright \
            share/doc/quorvane/changelog.gz share/man/man1/quorvane.1.gz share/man/zh_CN/man1/quorvane.1.gz \
            share/doc/quorvane/user-guide.zh_CN.md.gz; do
    [ -s "$root/$file" ] || { echo "missing /usr/$file"; exit 1; }
done
[ -x "$root/bin/quorvane" ] || { echo "/usr/bin/quorvane is not executable"; exit 1; }
file "$root/share/icons/hicolor/32x32/apps/quorvane.png" | grep -q '32 x 32' || { echo "the PNG icon is not 32 x 32"; exit 1; }
grep -qx 'Icon=quorvane' "$root/share/applications/org.quorvane.Quorvane.desktop"
grep -qx 'Exec=quorvane' "$root/share/applications/org.quorvane.Quorvane.desktop"

# Debian's own checks: no error and no warning (an override would need its
# reason in the repo; there is none). lintian's own failure fails too.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log"
    echo "lintian failed or reports errors or warnings"
    exit 1
fi
echo "lintian: no error, no warning"
file "$root/bin/quorvane" | grep -q ', stripped' || { echo "/usr/bin/quorvane is not stripped"; exit 1; }
# The changelog's newest entry is this version; the manual page shows.
version=$(dpkg-deb -f "$deb" Version)
zcat "$root/share/doc/quorvane/changelog.gz" | head -n1 | grep -qF "quorvane ($version)" ||
    { echo "the changelog's newest entry is not $version"; exit 1; }
man -l "$root/share/man/man1/quorvane.1.gz" 2>/dev/null | grep -q 'EXIT STATUS' ||
    { echo "man does not show the manual page"; exit 1; }
# man finds the page by the user's language: the Chinese one in a Chinese
# locale, the English one otherwise.
# (Read whole: grep -q leaving early would end man by SIGPIPE.)
for language in zh_CN.UTF-8:退出状态 en_US.UTF-8:'EXIT STATUS'; do
    # (MANPATH, not -M, which man-db searches without its language folders.)
    page=$(MANPATH=$root/share/man LANG=${language%%:*} LC_ALL=${language%%:*} LANGUAGE= man quorvane 2>/dev/null) ||
        true
    grep -q "${language#*:}" <<<"$page" ||
        { echo "man in ${language%%:*} does not show the page that says ${language#*:}"; exit 1; }
done
echo "man quorvane: the Chinese page in zh_CN.UTF-8, the English one in en_US.UTF-8"

desktop-file-validate "$root/share/applications/org.quorvane.Quorvane.desktop"
appstreamcli validate --no-net "$root/share/metainfo/org.quorvane.Quorvane.metainfo.xml"

start_xvfb 1280x800
start_and_wait_for_window "${run[@]}" "$root/bin/quorvane"
echo "the unpacked /usr/bin/quorvane mapped its window"
