#!/usr/bin/env bash
# usage: bash tools/test-debian.sh [--deb FILE] bookworm|trixie
# Runs both README commands as a new user of a fresh Debian chroot, then checks the Debian package there.
#
# Runs the README's test command, `bash tools/test.sh`, as a normal user who
# may use sudo, in a fresh chroot of that Debian release that has nothing but
# a minimal system, sudo and git: what the command installs for itself must be
# enough. Then its first command, `bash tools/run.sh`, likewise in another
# fresh chroot, until Quorvane's window maps on an X server here. Then
# checks, in another fresh chroot of the release, the Debian package built here on Debian 12 (the one a release ships; by default the
# one in build/packages/, which tools/test.sh makes): apt installs it, its
# window maps, it removes and purges, and a next version installed over it
# leaves one package, one program and one desktop entry, and nothing once
# purged. Last, piuparts installs, removes and purges it in clean chroots of
# Debian 12 and of the release. Needs root (it mounts and chroots), or sudo.
#
# The chroots are made by mmdebstrap (tools/lib/chroot.sh) and kept as
# tarballs in the cache, remade every week and whenever this script or the
# chroot helpers change; the packages they download are kept there too.
set -euo pipefail
source "$(dirname "$0")/lib/help.sh"
answer_help "$0" "$@"
usage() {
    echo "usage: tools/test-debian.sh [--deb FILE] bookworm|trixie" >&2
    exit 2
}
deb= release=
while [ $# -gt 0 ]; do
    case $1 in
        # Named from the caller's folder.
        --deb) [ $# -ge 2 ] && deb=$(realpath -e -- "$2") || usage; shift 2 ;;
        bookworm | trixie) [ -z "$release" ] || usage; release=$1; shift ;;
        *) usage ;;
    esac
done
[ -n "$release" ] || usage
cd "$(dirname "$0")/.."
repo=$PWD

# As root, with root's cache unless one is named: files of root's in the
# caller's cache would stop the caller's own tools writing there.
if [ "$(id -u)" -ne 0 ]; then
    exec sudo ${QUORVANE_CACHE:+QUORVANE_CACHE="$QUORVANE_CACHE"} bash "$repo/tools/test-debian.sh" \
        ${deb:+--deb "$deb"} "$release"
fi
[ -d .git ] || { echo "$repo/.git is not a folder: run this in a clone" >&2; exit 2; }
if [ -z "$deb" ]; then
    debs=(build/packages/quorvane_*.deb)
    [ -f "${debs[0]}" ] && [ ${#debs[@]} -eq 1 ] ||
        { echo "not one .deb in build/packages: run tools/test.sh first, or name one with --deb" >&2; exit 2; }
    deb=$repo/${debs[0]}
    # Its files carry the time of the commit it was built from: one built
    # before the last commit is not the package of the sources tested here.
    built=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv --full-time |
        awk '$6 ~ /^(\.\/)?usr\/bin\/quorvane$/ { print $4 "T" $5 }')
    head=$(TZ=UTC git -c safe.directory="$repo" log -1 --date=format-local:%Y-%m-%dT%H:%M:%S --format=%cd)
    [ -n "$built" ] || { echo "${debs[0]} holds no usr/bin/quorvane" >&2; exit 2; }
    [ "$built" = "$head" ] || {
        echo "${debs[0]} was built from another commit (its files are of $built, the last commit of $head):" \
            "run tools/test.sh first, or name a package with --deb" >&2
        exit 2
    }
    # Nor can it tell whether it holds changes not committed yet.
    [ -z "$(git -c safe.directory="$repo" status --porcelain)" ] || {
        echo "the work tree has changes not committed: the package in build/packages may not hold them;" \
            "commit and run tools/test.sh, or name a package with --deb" >&2
        exit 2
    }
fi

for lib in stage cache packages chroot; do source "tools/lib/$lib.sh"; done
cache=$(cache_root)
# Rebuilt every week, so that a chroot is as up to date as a new machine
# would be, and when how they are made (this script, the chroot helpers)
# changes.
key=$(date -u +%G-w%V)-$(cat tools/test-debian.sh tools/lib/chroot.sh | sha256sum | cut -c1-12)

# Everything is cleaned up, whatever fails there, and the script's own status stays.
work=
trap 'status=$?; set +e; cleanup; exit $status' EXIT
new_work

stage "installing what is missing"
tools/install-deps.sh chroot
version=$(dpkg-deb -f "$deb" Version)
echo "package: $deb ($version)"

stage "making or reusing this week's $release chroot"
# A minimal system, sudo and git (the work tree is a clone), and the user
# tester, who may use sudo without a password.
cached_tarball chroot "$release" tar --include=sudo,git \
    --customize-hook='chroot "$1" useradd --create-home --shell /bin/bash tester' \
    --customize-hook='echo "tester ALL=(ALL) NOPASSWD: ALL" >"$1/etc/sudoers.d/tester"' \
    --customize-hook='chmod 0440 "$1/etc/sudoers.d/tester"'
chroot_tarball=$tarball

stage "copying the work tree, with its uncommitted changes, into the chroot"
root=$work/suite
open_chroot "$chroot_tarball" "$root"
copy_work_tree "$root"

stage "running tools/test.sh as tester in $release (its own stages follow)"
# As tester logged in: the environment and PATH that the release gives a
# normal user.
chroot "$root" runuser -l tester -c 'cd ~/quorvane && bash tools/test.sh'
close_chroots

stage "running tools/run.sh as tester in another fresh $release chroot, until Quorvane's window maps"
root=$work/run
open_chroot "$chroot_tarball" "$root"
copy_work_tree "$root"
# The build comes first.
start_run_sh() { exec chroot "$root" runuser -l tester -c "cd ~/quorvane && DISPLAY=$DISPLAY bash tools/run.sh"; }
window_maps 1800 start_run_sh
echo "tools/run.sh installed what was missing, built Quorvane and started it: its window mapped"
close_chroots

stage "installing the package with apt in a fresh $release chroot"
root=$work/package
open_chroot "$chroot_tarball" "$root"
cp "$deb" "$root/tmp/quorvane.deb"
in_chroot "$root" apt-get update
in_chroot "$root" apt-get install -y --no-install-recommends /tmp/quorvane.deb
[ "$(installed "$root")" = "quorvane $version" ] || { echo "installed: $(installed "$root")"; exit 1; }

stage "starting the installed program as tester until its window maps"
start_installed() {
    exec chroot --userspec=tester:tester "$root" env -i HOME=/home/tester PATH=/usr/bin:/bin LANG=C.UTF-8 \
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb /usr/bin/quorvane
}
window_maps 15 start_installed
echo "/usr/bin/quorvane of the installed package mapped its window"

stage "removing and purging it"
chroot "$root" dpkg -L quorvane >"$work/files"
in_chroot "$root" apt-get remove -y quorvane
# A package with no configuration files is forgotten at its removal already;
# dpkg purges what is left, if anything, and says so otherwise.
in_chroot "$root" dpkg --purge quorvane
left=$(left_of "$root" "$work/files")
[ -z "$left" ] || { echo "left of the package after the purge:"; echo "$left"; exit 1; }

# The next version: the same files under a raised version, as the next
# release's package would replace this one. It is installed over this one in
# another fresh chroot, one that has their dependencies only, so that anything
# either version leaves behind shows.
next=$(next_version "$version")
stage "installing $version, then $next over it, in another fresh $release chroot; purging"
close_chroots
root=$work/upgrade
open_chroot "$chroot_tarball" "$root"
cp "$deb" "$root/tmp/quorvane.deb"
dpkg-deb -R "$deb" "$work/next"
sed -i "s/^Version: .*/Version: $next/" "$work/next/DEBIAN/control"
dpkg-deb --root-owner-group -b "$work/next" "$root/tmp/quorvane-next.deb" >/dev/null
in_chroot "$root" apt-get update
in_chroot "$root" apt-get satisfy -y --no-install-recommends "$(dpkg-deb -f "$deb" Depends)"
before=$(snapshot "$root")
in_chroot "$root" apt-get install -y --no-install-recommends /tmp/quorvane.deb
in_chroot "$root" apt-get install -y --no-install-recommends /tmp/quorvane-next.deb
[ "$(installed "$root")" = "quorvane $next" ] || { echo "installed after the upgrade:"; installed "$root"; exit 1; }
programs=$(cd "$root" && find usr/bin usr/sbin usr/games usr/local/bin -maxdepth 1 -name 'quorvane*' 2>/dev/null | sort || true)
[ "$programs" = usr/bin/quorvane ] || { echo "programs after the upgrade:"; echo "$programs"; exit 1; }
entries=$(cd "$root" && grep -rl --include='*.desktop' '^Exec=quorvane' usr/share/applications usr/local/share/applications 2>/dev/null || true)
[ "$(wc -l <<<"$entries")" -eq 1 ] && [ -n "$entries" ] || { echo "desktop entries after the upgrade:"; echo "$entries"; exit 1; }
in_chroot "$root" apt-get purge -y quorvane
left=$(diff <(echo "$before") <(snapshot "$root") || true)
[ -z "$left" ] || { echo "the chroot differs after the purge from before the install:"; echo "$left"; exit 1; }
echo "one package (quorvane $next), one program (/usr/bin/quorvane), one desktop entry ($entries); nothing left after the purge"
close_chroots

# piuparts: install, remove and purge in a clean chroot, with its checks for
# files left, changed or removed, and for what the dependencies bring in.
targets=(bookworm)
[ "$release" = bookworm ] || targets+=("$release")
for target in "${targets[@]}"; do
    stage "piuparts in $target"
    cached_tarball piuparts "$target" tar.gz
    log=$work/piuparts-$target.log
    # /var/cache/debconf/tmp.ci/ is where Debian 13's apt leaves the
    # configuration scripts of the packages it preconfigures (the
    # dependencies'; ours has none); piuparts of Debian 12 does not know it.
    if ! piuparts --basetgz "$tarball" --distribution "$target" --keep-sources-list --no-upgrade-test \
            --ignore /var/cache/debconf/tmp.ci/ --tmpdir "$work" --log-file "$log" "$deb" >/dev/null 2>&1; then
        tail -n 60 "$log" || true
        echo "piuparts in $target failed"
        exit 1
    fi
    grep -E '^[0-9]+m[0-9.]+s [A-Z]+: (PASS|FAIL|WARN)' "$log" | sed 's/^[^ ]* //'
done
stage "done"
