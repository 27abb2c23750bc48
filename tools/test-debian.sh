#!/usr/bin/env bash
# tools/test-debian.sh [--deb FILE] RELEASE   (RELEASE: bookworm or trixie)
#
# Runs the README's test command, `bash tools/test.sh`, as a normal user who
# may use sudo, in a fresh chroot of that Debian release that has nothing but
# a minimal system, sudo and git: what the command installs for itself must be
# enough. Then its first command, `bash tools/run.sh`, likewise in another
# fresh chroot, until Quorvane's window maps on an X server here. Then checks, in another fresh chroot of the release, the Debian
# package built here on Debian 12 (the one a release ships; by default the
# one in build/packages/, which tools/test.sh makes): apt installs it, its
# window maps, it removes and purges, and a next version installed over it
# leaves one package, one program and one desktop entry, and nothing once
# purged. Last, piuparts installs, removes and purges it in clean chroots of
# Debian 12 and of the release. Needs root (it mounts and chroots), or sudo.
#
# The chroots are made by mmdebstrap and kept as tarballs in
# ${QUORVANE_CACHE:-~/.cache/quorvane}, remade every week and whenever this
# script changes; the packages they download are kept there too.
set -euo pipefail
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
cache=${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}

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

source tools/stage.sh
# Rebuilt every week, so that a chroot is as up to date as a new machine
# would be, and when this script, and so how they are made, changes.
key=$(date -u +%G-w%V)-$(sha256sum tools/test-debian.sh | cut -c1-12)

# The chroots live in memory: unpacking, building and removing a few
# gigabytes on disk took minutes more.
new_work() {
    work=
    work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-debian.XXXXXX") || exit 1
    mount -t tmpfs -o size=50%,mode=0755 tmpfs "$work"
}

# Ends what still runs in the chroots (ours and piuparts'), unmounts what is
# mounted in them, newest first, and then the chroots themselves.
cleanup() {
    local pid mount
    # Only a folder made by new_work: an empty name would match every
    # process and every mount of this machine.
    [ -n "${work:-}" ] && [ -d "$work" ] || return 0
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        case $(readlink "/proc/$pid/root" 2>/dev/null) in "$work"/*) kill -9 "$pid" 2>/dev/null || true ;; esac
    done
    for mount in $(findmnt -rn -o TARGET | grep "^$work/" | tac) "$work"; do
        umount "$mount" 2>/dev/null || umount -l "$mount"
    done
    rmdir "$work"
}
# Everything is cleaned up, whatever fails there, and the script's own status stays.
work=
trap 'status=$?; set +e; cleanup; exit $status' EXIT
new_work

# cached_tarball NAME RELEASE EXT MMDEBSTRAP_ARGS...: sets tarball to this
# week's $cache/NAME-RELEASE-KEY.EXT (EXT: tar, or tar.gz), made now by
# mmdebstrap with those arguments if it is not there, older ones removed; the
# packages it downloads stay in the release's apt cache.
cached_tarball() {
    local name=$1 release=$2 ext=$3 archives=$cache/apt-$2
    shift 3
    tarball=$cache/$name-$release-$key.$ext
    [ ! -f "$tarball" ] || return 0
    mkdir -p "$archives"
    rm -f "$cache/$name-$release"-*
    TMPDIR=$work quietly mmdebstrap --variant=minbase --format=tar --skip=essential/unlink \
        --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
        --setup-hook="sync-in $archives /var/cache/apt/archives" \
        "$@" \
        --customize-hook="sync-out /var/cache/apt/archives $archives" \
        "$release" "$cache/$name-$release-$key.part.$ext" \
        "deb http://deb.debian.org/debian $release main" \
        "deb http://deb.debian.org/debian $release-updates main" \
        "deb http://deb.debian.org/debian-security $release-security main"
    mv "$cache/$name-$release-$key.part.$ext" "$tarball"
}

# open_chroot TARBALL DIR: unpacks it and mounts what a running system has;
# the release's apt cache is the chroot's.
open_chroot() {
    local tarball=$1 root=$2
    mkdir -p "$root"
    tar -C "$root" -xf "$tarball"
    mount -t proc proc "$root/proc"
    mount -t sysfs -o ro sysfs "$root/sys"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts"
    mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount --bind "$cache/apt-$release" "$root/var/cache/apt/archives"
    cp -L /etc/resolv.conf /etc/hosts "$root/etc/"
    # A booted system has this from systemd-tmpfiles, and an X server that a
    # user other than root starts cannot make it.
    install -d -m 1777 "$root/tmp/.X11-unix"
}

close_chroots() {
    cleanup
    new_work
}

# in_chroot ROOT CMD...: runs CMD as root there, its output shown only when
# it fails.
in_chroot() {
    local root=$1
    shift
    quietly chroot "$root" env DEBIAN_FRONTEND=noninteractive "$@"
}

# installed ROOT: "PACKAGE VERSION" of every installed package named quorvane*.
installed() {
    chroot "$1" dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Version}\n' 'quorvane*' 2>/dev/null |
        awk '$1 == "ii" { print $2, $3 }' || true
}

# left_of ROOT LIST: the files of LIST (dpkg -L of a package) still there,
# but for folders that another package owns.
left_of() {
    local root=$1 path
    while read -r path; do
        [ "$path" != /. ] || continue
        [ -e "$root$path" ] || [ -L "$root$path" ] || continue
        [ -d "$root$path" ] && [ ! -L "$root$path" ] && chroot "$root" dpkg -S "$path" >/dev/null 2>&1 && continue
        echo "$path"
    done <"$2"
}

# window_maps SECONDS START: starts an Xvfb here and the function START,
# which finds it in DISPLAY (its X socket reaches into the chroots), and waits
# up to SECONDS for a window titled Quorvane to map; ends both then.
window_maps() {
    (
        source tests/xvfb_lib.sh
        require_commands Xvfb xwininfo
        start_xvfb 1280x800
        WINDOW_WAIT_SECONDS=$1 start_and_wait_for_window "$2"
    )
}

# snapshot ROOT: every path of the chroot but those of the package manager's
# own state and logs, with its type.
snapshot() {
    (cd "$1" && find . -xdev \( -path ./var/lib/dpkg -o -path ./var/lib/apt -o -path ./var/cache/apt \
        -o -path ./var/cache/debconf -o -path ./var/cache/ldconfig -o -path ./var/log -o -path ./run \) -prune \
        -o -printf '%y %p\n' | sort)
}

stage "installing what is missing"
tools/install-deps.sh chroot
mkdir -p "$cache"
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

# copy_work_tree ROOT: copies the files git would commit from this work tree,
# changed or new, and the repository itself, to ~tester/quorvane in ROOT, so
# that the commands there run on what is here and not only on what is
# committed, and their git commands work.
copy_work_tree() {
    local src=$1/home/tester/quorvane
    mkdir -p "$src"
    # (The clone may be another user's, which git refuses to read as root.)
    { git -c safe.directory="$repo" ls-files -co --exclude-standard -z; printf '.git\0'; } |
        while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
        tar --null -T - -cf - | tar -C "$src" -xf -
    chroot "$1" chown -R tester:tester /home/tester/quorvane
}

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
next=${version%.*}.$((${version##*.} + 1))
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
