#!/usr/bin/env bash
# usage: bash tools/release.sh
# Makes a release of the commit that is checked out, into dist/, from the packages its test commands passed.
#
# dist/ gets the source
# archive, the Debian packages (amd64 and arm64), the Windows installers and
# zips (main and legacy), the self-contained Linux packages (x86_64 and
# aarch64, each a .tar.xz and an app-store .deb), SHA256SUMS and the release
# notes. Refuses a work tree with changes
# and a version that NEWS.md has no section for.
#
# What ships is what was tested: the packages in dist/ are the very files
# that the README's test commands built (tools/lib/packages.sh) and passed on
# this commit, kept by them in the cache (tools/lib/tested.sh); a leg whose
# tested packages are not there is tested first. The Debian packages must
# have been built on Debian 12 (the arm64 one in its Debian 12 chroot), whose
# libraries they depend on, so that they install on Debian 12 and 13 alike;
# the self-contained ones in their Debian 11 chroot, and none of their
# programs and libraries may need a glibc above 2.28. Then every package is
# built once more from the commit's files alone (git archive), in a fresh
# folder, and the release is refused unless each is bit for bit the tested
# one: the tested bytes are the commit's, and our build does not depend on its
# folder, time or user. (The Qt builds that the rebuild uses, for Windows and
# the self-contained packages, are the cached ones: that someone else's Qt
# build gives the same bytes is not shown here.)
set -euo pipefail
source "$(dirname "$0")/lib/help.sh"
answer_help "$0" "$@"
cd "$(dirname "$0")/.."
for lib in stage configure cache packages tested chroot arm64 bundle-chroot; do source "tools/lib/$lib.sh"; done
repo=$PWD
[ $# -eq 0 ] || { echo "usage: bash tools/release.sh (see --help)" >&2; exit 2; }

[ -z "$(git status --porcelain)" ] ||
    { echo "release.sh: the work tree has changes; a release is made from a clean checkout" >&2; exit 1; }
commit=$(git rev-parse HEAD)
version=$(sed -n 's/^project(quorvane VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
grep -q "^## $version " NEWS.md ||
    { echo "release.sh: NEWS.md has no section for version $version" >&2; exit 1; }
cache=$(cache_root)
tested=$(dirname "$(tested_folder "$commit" linux)")
kinds=(linux linux-arm64 windows-main windows-legacy linux-x86_64 linux-aarch64)
# The system each kind must have been built on, as its SYSTEM record says it.
declare -A built_on=([linux]="debian 12 (bookworm)" [linux-arm64]="debian 12 (bookworm)"
    [linux-x86_64]="debian 11 (bullseye)" [linux-aarch64]="debian 11 (bullseye)")

# tested_ok KIND: the kept packages of KIND are there and unchanged since
# their suites passed.
tested_ok() {
    [ -f "$tested/$1/SHA256SUMS" ] && (cd "$tested/$1" && sha256sum --check --quiet SHA256SUMS)
}
if ! tested_ok linux; then
    stage "the Linux packages of $commit were not tested yet: running tools/test.sh"
    bash tools/test.sh
fi
# The arm64 package can be built again only in the chroot it was built in,
# which is remade every week: one tested in another week's is tested again.
arm64_chroot_current() {
    [ "$(sed -n 's/^chroot: //p' "$tested/linux-arm64/SYSTEM" 2>/dev/null)" = "$(arm64_chroot_name)" ]
}
if ! tested_ok linux-arm64 || ! arm64_chroot_current; then
    stage "the arm64 package of $commit was not tested yet, or in another week's chroot: running tools/test-arm64.sh"
    bash tools/test-arm64.sh
fi
# Likewise the self-contained packages, in their Debian 11 chroot.
bundles_chroot_current() {
    local arch
    for arch in x86_64 aarch64; do
        [ "$(sed -n 's/^chroot: //p' "$tested/linux-$arch/SYSTEM" 2>/dev/null)" = "$(bundle_chroot_name)" ] ||
            return 1
    done
}
if ! tested_ok linux-x86_64 || ! tested_ok linux-aarch64 || ! bundles_chroot_current; then
    stage "the self-contained packages of $commit were not tested yet, or in another week's chroot: running tools/test-bundles.sh"
    bash tools/test-bundles.sh
fi
if ! tested_ok windows-main || ! tested_ok windows-legacy; then
    stage "the Windows packages of $commit were not tested yet: running tools/test-windows.sh"
    bash tools/test-windows.sh
fi
for kind in "${kinds[@]}"; do
    tested_ok "$kind" || { echo "release.sh: no tested $kind packages of $commit" >&2; exit 1; }
    [ -z "${built_on[$kind]:-}" ] && continue
    system=$(sed -n 's/^distribution: //p' "$tested/$kind/SYSTEM" 2>/dev/null || true)
    [ "$system" = "${built_on[$kind]}" ] || {
        echo "release.sh: the tested $kind packages were built on ${system:-an unrecorded system}," \
            "not ${built_on[$kind]}: refused (make them with the test command there)" >&2
        exit 1
    }
done
# tested_names KIND: the names of the tested packages of KIND, from their sums.
tested_names() { awk '{ sub(/^\*/, "", $2); print $2 }' "$tested/$1/SHA256SUMS"; }
stage "tested packages of $commit: $(for kind in "${kinds[@]}"; do tested_names "$kind"; done | sort | xargs)"

# The same packages again, from the commit's files alone, in a new folder.
again=$(mktemp -d "$cache/release-$commit-XXXXXX")
trap 'rm -rf "$again"' EXIT
mkdir -p "$again/src"
git archive "$commit" | tar -x -C "$again/src"
for kind in "${kinds[@]}"; do
    stage "building the $kind packages again from the commit's files (in $again)"
    if [ "$kind" = linux-arm64 ]; then
        # In this week's arm64 build chroot, as it was tested.
        bash tools/linux/build-again.sh arm64 "$again/src" "$again/$kind"
    elif [ "$kind" = linux-x86_64 ]; then
        # Both self-contained kinds, in this week's Debian 11 chroot.
        bash tools/linux/build-again.sh bundles "$again/src" "$again"
    elif [ "$kind" = linux-aarch64 ]; then
        [ -d "$again/$kind" ] || { echo "release.sh: $kind was not built with linux-x86_64" >&2; exit 1; }
    else
        package_configure "$kind" "$again/src" "$again/$kind" -DBUILD_TESTING=OFF
        package_build "$kind" "$again/$kind"
    fi
    while read -r file; do
        name=$(basename "$file")
        if ! cmp -s "$file" "$tested/$kind/$name"; then
            echo "release.sh: $name built from the commit differs from the tested one" \
                "(or was not tested): refused" >&2
            exit 1
        fi
    done < <(package_files "$again/$kind")
    [ "$(package_files "$again/$kind" | wc -l)" -eq "$(tested_names "$kind" | wc -l)" ] ||
        { echo "release.sh: the tested $kind packages are not the ones the commit makes" >&2; exit 1; }
done
stage "every package built again is bit for bit the tested one"

stage "looking for folders of this machine in what is shipped"
unpacked=$again/unpacked
mkdir -p "$unpacked"
dpkg-deb -x "$tested"/linux/quorvane_*.deb "$unpacked/deb"
dpkg-deb -x "$tested"/linux-arm64/quorvane_*.deb "$unpacked/deb-arm64"
for zip in "$tested"/windows-*/*.zip; do unzip -q "$zip" -d "$unpacked/$(basename "$zip" .zip)"; done
for arch in x86_64 aarch64; do
    mkdir -p "$unpacked/$arch" "$unpacked/app-store-$arch"
    tar -C "$unpacked/$arch" -xJf "$tested"/linux-$arch/quorvane-*-linux-$arch.tar.xz
    dpkg-deb -x "$tested"/linux-$arch/org.quorvane.quorvane_*.deb "$unpacked/app-store-$arch"
done
# grep: 0 found, 1 not found, anything else is an error of its own.
status=0
# (/home/tester/: where the arm64 package is built, in its chroot.)
grep -rlaF -e "$again" -e "$cache" -e "$HOME/" -e "$PWD" -e /home/tester/ "$unpacked" || status=$?
case $status in
    0) echo "release.sh: the files above name a folder of this machine" >&2; exit 1 ;;
    1) ;;
    *) echo "release.sh: the search for folders of this machine failed (grep: $status)" >&2; exit 1 ;;
esac

stage "looking for programs and libraries that need glibc above 2.28 in the self-contained packages"
for folder in "$unpacked"/x86_64 "$unpacked"/aarch64 "$unpacked"/app-store-*; do
    floor=$(bash tests/linux/glibc_floor.sh "$folder" 2.28) || { echo "$floor" >&2; exit 1; }
done

stage "writing dist/"
rm -rf dist
mkdir dist
# Each tested file by its name, under its record's lock, checked against the
# sums its suites passed with. (Each step says whether it failed: errexit does
# not work inside a command whose failure is handled.)
for kind in "${kinds[@]}"; do
    (
        cache_lock "$tested/$kind.lock" || exit 1
        while read -r sum name; do
            name=${name#\*}
            cp -- "$tested/$kind/$name" "dist/$name" || exit 1
            echo "$sum  dist/$name" | sha256sum --check --quiet --strict || exit 1
            # And the very bytes the commit made again above.
            cmp -s "dist/$name" "$again/$kind/packages/$name" || {
                echo "release.sh: $name changed in the record since it was compared" >&2
                exit 1
            }
        done <"$tested/$kind/SHA256SUMS"
    ) || { echo "release.sh: copying the tested $kind packages failed" >&2; exit 1; }
done
git archive --format=tar --prefix="quorvane-$version/" "$commit" | gzip -9n >"dist/quorvane-$version.tar.gz"
awk -v v="## $version " 'index($0, v) == 1 { on = 1; print; next } /^## / { on = 0 } on' NEWS.md \
    >dist/RELEASE-NOTES.md
(cd dist && export LC_ALL=C && sha256sum -- * >SHA256SUMS)
stage "dist/ holds quorvane $version of commit ${commit:0:12}:"
(cd dist && sha256sum -c --quiet SHA256SUMS && ls -l --time-style=+ | tail -n +2 | awk '{ print "  " $NF " (" $5 " bytes)" }')
