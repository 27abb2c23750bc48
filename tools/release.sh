#!/usr/bin/env bash
# Makes a release of the commit that is checked out, into dist/: the source
# archive, the Debian package, the Windows installers and zips (main and
# legacy), SHA256SUMS and the release notes. Refuses a work tree with changes
# and a version that NEWS.md has no section for. Runs the README's tests first
# unless they passed on this very commit already. With --check-reproducible it
# builds everything a second time, in another folder, and fails unless every
# package is bit for bit the same.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/stage.sh
source tools/windows/cross-build.sh
check=false
case "${1:-}" in
    "") ;;
    --check-reproducible) check=true ;;
    *) echo "usage: tools/release.sh [--check-reproducible]" >&2; exit 2 ;;
esac

[ -z "$(git status --porcelain)" ] ||
    { echo "release.sh: the work tree has changes; a release is made from a clean checkout" >&2; exit 1; }
commit=$(git rev-parse HEAD)
version=$(sed -n 's/^project(quorvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
grep -q "^## $version " NEWS.md ||
    { echo "release.sh: NEWS.md has no section for version $version" >&2; exit 1; }
# Every date in the packages is the commit's.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit")
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C.UTF-8
cache=${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}

if [ -f "$cache/tested/$commit-linux" ] && [ -f "$cache/tested/$commit-windows" ]; then
    stage "the README's tests passed on $commit already"
else
    stage "running the README's tests on $commit"
    bash tools/test.sh
    bash tools/test-windows.sh
fi
qt6=$(tools/windows/build-qt.sh | tail -n1)
qt5=$(tools/windows/build-qt-legacy.sh | tail -n1)

# make_packages ROOT OUT: builds every package of the commit in ROOT, from the
# commit's files alone, and puts them into OUT.
make_packages() {
    local root=$1 out=$2
    rm -rf "$root" "$out"
    mkdir -p "$root/src" "$out"
    git archive "$commit" | tar -x -C "$root/src"
    # No build folder in any shipped file.
    local flags="-ffile-prefix-map=$root/src=. -ffile-prefix-map=$root=."

    stage "source archive"
    git archive --format=tar --prefix="quorvane-$version/" "$commit" | gzip -9n >"$out/quorvane-$version.tar.gz"

    stage "Debian package (in $root)"
    quietly cmake -S "$root/src" -B "$root/deb" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_CXX_FLAGS="$flags"
    build "$root/deb" -j"$(nproc)"
    (cd "$root/deb" && quietly cpack -G DEB)
    cp "$root"/deb/quorvane_*.deb "$out/"

    build_icon_writer "$root/src" "$root/host"
    local name qt toolchain dir
    for name in main legacy; do
        if [ $name = main ]; then qt=$qt6 toolchain=mingw-w64-x86_64.cmake; else qt=$qt5 toolchain=mingw-w64-i686.cmake; fi
        dir=$root/windows-$name
        stage "Windows packages, $name (in $dir)"
        configure_windows "$root/src" "$dir" "$qt" "$toolchain" "$root/host/quorvane-icon-writer" \
            -DBUILD_TESTING=OFF -DCMAKE_CXX_FLAGS="$flags"
        build "$dir" -j"$(nproc)"
        (cd "$dir" && quietly cpack -G "NSIS;ZIP")
        cp "$dir"/quorvane-*.exe "$out/"
        # The archive writer stores each file's time and its own order: store
        # the files sorted, with the commit's time, instead.
        python3 tools/windows/normalize_zip.py "$dir"/quorvane-*.zip "$out/$(basename "$dir"/quorvane-*.zip)"
    done

    stage "looking for build folders in what is shipped"
    local unpacked=$root/unpacked zip
    mkdir -p "$unpacked/deb"
    dpkg-deb -x "$out"/quorvane_*.deb "$unpacked/deb"
    for zip in "$out"/*.zip; do unzip -q "$zip" -d "$unpacked/$(basename "$zip" .zip)"; done
    if grep -rlaF -e "$root" -e "$cache" -e "$HOME/" -e "$PWD" "$unpacked"; then
        echo "release.sh: the files above name a folder of this machine" >&2
        exit 1
    fi
    rm -rf "$unpacked"

    stage "release notes and checksums"
    awk -v v="## $version " 'index($0, v) == 1 { on = 1; print; next } /^## / { on = 0 } on' NEWS.md \
        >"$out/RELEASE-NOTES.md"
    (cd "$out" && sha256sum -- * >SHA256SUMS)
}

make_packages "$cache/release-a" "$cache/release-a-dist"
if $check; then
    stage "building everything again, elsewhere, to compare"
    make_packages "$cache/release-b" "$cache/release-b-dist"
    if ! diff "$cache/release-a-dist/SHA256SUMS" "$cache/release-b-dist/SHA256SUMS"; then
        echo "release.sh: the two builds differ (above: the first, then the second)" >&2
        exit 1
    fi
    stage "both builds are bit for bit the same"
fi
rm -rf dist
cp -r "$cache/release-a-dist" dist
stage "dist/ holds quorvane $version of commit ${commit:0:12}:"
(cd dist && sha256sum -c --quiet SHA256SUMS && ls -l --time-style=+ | tail -n +2 | awk '{ print "  " $NF " (" $5 " bytes)" }')
