# Sourced by tools/test-debian.sh, after tools/lib/stage.sh: Debian chroots
# made by mmdebstrap, kept as tarballs in the cache, unpacked into memory.
# Defines functions only. They use the caller's variables: cache (the cache
# folder), key (the tarballs' key: the week and how they are made), release
# (the Debian release whose apt cache a chroot shares) and repo (the
# checkout); new_work sets work, the folder the chroots of the moment are in.
#
# new_work, cleanup, close_chroots: make the folder, end everything in it
#     (processes, mounts) and remove it, and both.
# cached_tarball NAME RELEASE EXT MMDEBSTRAP_ARGS...: sets tarball.
# open_chroot TARBALL DIR, in_chroot ROOT CMD...: a system to run commands in.
# cached_tarball and open_chroot stop at the first step that fails and
# return its status, also where they are called as `f || return`, which
# turns errexit off inside them.
# installed ROOT, left_of ROOT LIST, snapshot ROOT: what a chroot holds.
# window_maps SECONDS START: whether a program's window maps.
# copy_work_tree ROOT: this checkout, changes and all, for the user tester.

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

# cached_tarball NAME RELEASE EXT MMDEBSTRAP_ARGS...: sets tarball to this
# week's $cache/NAME-RELEASE-KEY.EXT (EXT: tar, or tar.gz), made now by
# mmdebstrap with those arguments if it is not there, older ones removed; the
# packages it downloads stay in the release's apt cache.
cached_tarball() {
    local name=$1 release=$2 ext=$3 archives=$cache/apt-$2
    shift 3
    tarball=$cache/$name-$release-$key.$ext
    [ ! -f "$tarball" ] || return 0
    mkdir -p "$archives" || return
    rm -f "$cache/$name-$release"-* || return
    TMPDIR=$work quietly mmdebstrap --variant=minbase --format=tar --skip=essential/unlink \
        --setup-hook='mkdir -p "$1/var/cache/apt/archives"' \
        --setup-hook="sync-in $archives /var/cache/apt/archives" \
        "$@" \
        --customize-hook="sync-out /var/cache/apt/archives $archives" \
        "$release" "$cache/$name-$release-$key.part.$ext" \
        "deb http://deb.debian.org/debian $release main" \
        "deb http://deb.debian.org/debian $release-updates main" \
        "deb http://deb.debian.org/debian-security $release-security main" || return
    mv "$cache/$name-$release-$key.part.$ext" "$tarball"
}

# open_chroot TARBALL DIR: unpacks it and mounts what a running system has;
# the release's apt cache is the chroot's.
open_chroot() {
    local tarball=$1 root=$2
    mkdir -p "$root" || return
    tar -C "$root" -xf "$tarball" || return
    mount -t proc proc "$root/proc" || return
    mount -t sysfs -o ro sysfs "$root/sys" || return
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts "$root/dev/pts" || return
    mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx" || return
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" || return
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp" || return
    mount --bind "$cache/apt-$release" "$root/var/cache/apt/archives" || return
    cp -L /etc/resolv.conf /etc/hosts "$root/etc/" || return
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
        source "$repo/tools/lib/xvfb.sh"
        trap xvfb_cleanup EXIT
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

