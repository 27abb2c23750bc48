#!/usr/bin/env bash
# Builds the .deb, checks its dependencies and files, validates the desktop
# entry and metainfo, unpacks it into a scratch root and starts the program
# from there until its window maps.
set -euo pipefail
build=$1 work=$2
source "$(dirname "$0")/xvfb_lib.sh"
require_commands dpkg-deb apt-get cpack file desktop-file-validate appstreamcli lintian man Xvfb xwininfo
rm -rf "$work" && mkdir -p "$work/root"

(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/quorvane_*.deb)
echo "package: $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-noto-cjk; do
    grep -q "\b$needed\b" <<<"$depends" || { echo "Depends lacks $needed"; exit 1; }
done
# The dependencies resolve on this system.
apt-get install --simulate --no-install-recommends "$deb" >"$work/simulate.log" 2>&1 ||
    { cat "$work/simulate.log"; exit 1; }

dpkg-deb -x "$deb" "$work/root"
root=$work/root/usr
for file in bin/quorvane share/applications/org.quorvane.Quorvane.desktop \
            share/metainfo/org.quorvane.Quorvane.metainfo.xml share/icons/hicolor/32x32/apps/quorvane.png \
            share/icons/hicolor/scalable/apps/quorvane.svg share/doc/quorvane/copyright \
            share/doc/quorvane/changelog.gz share/man/man1/quorvane.1.gz; do
    [ -s "$root/$file" ] || { echo "missing /usr/$file"; exit 1; }
done
[ -x "$root/bin/quorvane" ] || { echo "/usr/bin/quorvane is not executable"; exit 1; }
file "$root/share/icons/hicolor/32x32/apps/quorvane.png" | grep -q '32 x 32' || { echo "the PNG icon is not 32 x 32"; exit 1; }
grep -qx 'Icon=quorvane' "$root/share/applications/org.quorvane.Quorvane.desktop"
grep -qx 'Exec=quorvane' "$root/share/applications/org.quorvane.Quorvane.desktop"

# Debian's own checks: no error and no warning (an override would need its
# reason in the repo; there is none).
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
grep -v 'running with root privileges' "$work/lintian.log" || true
! grep -qE '^[EW]: ' "$work/lintian.log" || { echo "lintian reports errors or warnings"; exit 1; }
echo "lintian: no error, no warning"
file "$root/bin/quorvane" | grep -q ', stripped' || { echo "/usr/bin/quorvane is not stripped"; exit 1; }
# The changelog's newest entry is this version; the manual page shows.
version=$(dpkg-deb -f "$deb" Version)
zcat "$root/share/doc/quorvane/changelog.gz" | head -n1 | grep -qF "quorvane ($version)" ||
    { echo "the changelog's newest entry is not $version"; exit 1; }
man -l "$root/share/man/man1/quorvane.1.gz" 2>/dev/null | grep -q 'EXIT STATUS' ||
    { echo "man does not show the manual page"; exit 1; }

desktop-file-validate "$root/share/applications/org.quorvane.Quorvane.desktop"
appstreamcli validate --no-net "$root/share/metainfo/org.quorvane.Quorvane.metainfo.xml"

start_xvfb 1280x800
start_and_wait_for_window "$root/bin/quorvane"
echo "the unpacked /usr/bin/quorvane mapped its window"
