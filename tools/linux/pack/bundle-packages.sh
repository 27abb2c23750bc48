#!/usr/bin/env bash
# Packs the self-contained Linux folder of the build in DIR, for ARCH (x86_64
# or aarch64), in DIR/packages: quorvane-VERSION-linux-ARCH.tar.xz, and the
# same folder as the .deb that the domestic distributions' app stores install
# (deepin, UOS, openKylin): /opt/apps/APPID/ with files/ (the folder),
# entries/ (desktop entry and icons) and info, no maintainer scripts, a
# package name of its own (the app id), so that it never meets the Debian
# package quorvane. DIR/bundle keeps the folder as packed. Run through
# package_build (tools/lib/packages.sh), whose environment (commit time,
# locale, umask) makes the same bytes of one commit everywhere.
# usage: tools/linux/pack/bundle-packages.sh ARCH DIR
set -euo pipefail
arch=${1:?usage: bundle-packages.sh ARCH DIR} dir=${2:?usage: bundle-packages.sh ARCH DIR}
repo=$(cd "$(dirname "$0")/../../.." && pwd)
case $arch in
    x86_64) deb_arch=amd64 ;;
    aarch64) deb_arch=arm64 ;;
    *) echo "bundle-packages.sh: no architecture $arch" >&2; exit 2 ;;
esac
: "${SOURCE_DATE_EPOCH:?the commit time}"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$dir/CMakeCache.txt")
[ -n "$version" ] || { echo "bundle-packages.sh: $dir is not configured" >&2; exit 1; }
name=quorvane-$version-linux-$arch
app_id=org.quorvane.quorvane
out=$dir/packages

# Every file with the commit's time, owned by root, in name order.
pack_tar() {
    local from=$1 what=$2
    find "$from/$what" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    tar --sort=name --mtime="@$SOURCE_DATE_EPOCH" --owner=0 --group=0 --numeric-owner --format=gnu \
        -C "$from" -cf - "$what"
}

rm -rf "$dir/bundle"
cmake --install "$dir" --prefix "$dir/bundle/$name" >/dev/null
pack_tar "$dir/bundle" "$name" | xz -9 -T1 >"$out/$name.tar.xz"

# The app-store package.
store=$dir/bundle/app-store
top=$store/opt/apps/$app_id
mkdir -p "$top/entries/applications" "$top/entries/icons/hicolor/scalable/apps" \
    "$top/entries/icons/hicolor/32x32/apps" "$store/DEBIAN"
cp -a "$dir/bundle/$name" "$top/files"
# Named by the app id, as the stores ask; the window names itself by the
# program (WM_CLASS quorvane), which StartupWMClass matches to this entry.
sed -e "s|^Exec=.*|Exec=/opt/apps/$app_id/files/quorvane|" -e "s|^Icon=.*|Icon=$app_id|" \
    -e '$a StartupWMClass=quorvane' \
    "$repo/packaging/org.quorvane.Quorvane.desktop" >"$top/entries/applications/$app_id.desktop"
cp "$top/files/icons/quorvane.svg" "$top/entries/icons/hicolor/scalable/apps/$app_id.svg"
cp "$top/files/icons/quorvane.png" "$top/entries/icons/hicolor/32x32/apps/$app_id.png"
sed -e "s|@APP_ID@|$app_id|g" -e "s|@VERSION@|$version|g" -e "s|@DEB_ARCH@|$deb_arch|g" \
    "$repo/packaging/linux/app-store-info.in" >"$top/info"
# (The files' sizes, as dpkg-gencontrol counts them: a folder's own size
# depends on the file system.)
size=$(find "$store/opt" -type f -printf '%s\n' | awk '{ total += $1 } END { printf "%d", (total + 1023) / 1024 }')
sed -e "s|@APP_ID@|$app_id|g" -e "s|@VERSION@|$version|g" -e "s|@DEB_ARCH@|$deb_arch|g" \
    -e "s|@SIZE@|$size|g" "$repo/packaging/linux/app-store-control.in" >"$store/DEBIAN/control"
chmod -R u+rwX,go+rX,go-w "$store"
find "$store" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group -Zxz --build "$store" "$out/${app_id}_${version}_$deb_arch.deb" >/dev/null
