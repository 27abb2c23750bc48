# Sourced by tools/test-bundles.sh, after tools/lib/chroot.sh and
# tools/lib/xvfb.sh: the fresh systems in which the self-contained packages
# are tried as a new user would. Defines functions only; uses the caller's
# cache, work and repo, as tools/lib/chroot.sh does, and sets release.
#
# bundle_requirements: the Debian packages that a system must have beyond a
#     minimal one (mmdebstrap's minbase) for the folder to run; the README
#     and docs/linux-packaging.md name them.
# bundle_systems ARCH: the Debian releases it is tried in for ARCH.
# bundle_try_in_system ARCH RELEASE ARCHIVE SHOTS: unpacks ARCHIVE in a fresh
#     system of RELEASE with only those packages (x86_64: a minbase chroot;
#     aarch64: an arm64 system run by qemu-user), into a folder named in
#     Chinese with blanks, and checks that it starts there, that Qt's own
#     texts are Chinese, that its window maps 857x414 with its Chinese
#     captions drawn (read back by OCR; the screenshots go to SHOTS), and
#     that digits typed with a Chinese input method asked for reach the box.
# bundle_app_store_round_trip RELEASE DEB: installs the app-store package
#     with apt in a fresh minbase system of RELEASE, starts it, and removes
#     it; nothing may be left.
# bundle_app_store_layout DEB: every file of the app-store package is under
#     /opt/apps/APPID/, with its info and desktop entry, and it has no
#     maintainer scripts.

bundle_requirements() {
    echo "libx11-6 libx11-xcb1 libxcb1 libfontconfig1 libfreetype6 fonts-noto-cjk"
}

bundle_systems() {
    case $1 in
        x86_64) echo "bullseye bookworm trixie" ;;
        aarch64) echo "bookworm trixie" ;;
    esac
}

_bundle_system_key() {
    echo "$(date -u +%G-w%V)-$(cat "$repo/tools/lib/bundle-systems.sh" "$repo/tools/lib/chroot.sh" |
        sha256sum | cut -c1-12)"
}

# _bundle_system ARCH RELEASE ROOT: the fresh system at ROOT; sets run_in,
# the command that runs a program there as its root.
_bundle_system() {
    local arch=$1 root=$3
    release=$2
    if [ "$arch" = x86_64 ]; then
        key=$(_bundle_system_key) cached_tarball bundle-system "$release" tar \
            --include="$(bundle_requirements | tr ' ' ,)" || return
        open_chroot "$tarball" "$root" || return
        run_in=("$(command -v chroot)" "$root")
    else
        # Unpacked only: an arm64 system's maintainer scripts would need an
        # arm64 machine. The X server's socket reaches into it. /bin, /lib
        # and /sbin are links into /usr, as on every Debian since 12: the
        # program's loader is /lib/ld-linux-aarch64.so.1, which Debian 13's
        # packages put in /usr/lib only.
        quietly mmdebstrap --variant=extract --architectures=arm64 --include="$(bundle_requirements | tr ' ' ,)" \
            --setup-hook=/usr/share/mmdebstrap/hooks/merged-usr/setup00.sh \
            "$release" "$root" "deb http://deb.debian.org/debian $release main" || return
        cp /usr/bin/qemu-aarch64-static "$root/usr/bin/" &&
            install -d -m 1777 "$root/tmp" &&
            mkdir -p "$root/proc" "$root/dev" &&
            mount -t proc proc "$root/proc" &&
            mount --bind /dev "$root/dev" || return
        run_in=("$(command -v chroot)" "$root" /usr/bin/qemu-aarch64-static)
    fi
}

bundle_try_in_system() {
    local arch=$1 system=$2 archive=$3 shots=$4 root=$work/system place name said
    _bundle_system "$arch" "$system" "$root" || return
    place="/home/新用户/下载/涂装 计算器"
    mkdir -p "$root$place" && tar -C "$root$place" -xJf "$archive" || return
    name=$(basename "$archive" .tar.xz)
    program="$place/$name/quorvane"
    said=$(_bundle_run -platform offscreen --version) || { echo "$said"; return 1; }
    [ "$said" = "涂装计算器 Quorvane 版本 $(sed 's/^quorvane-\(.*\)-linux-.*/\1/' <<<"$name")" ] ||
        { echo "in Debian $system, --version said: $said"; return 1; }
    local help
    help=$(_bundle_run -platform offscreen --help) || { echo "$help"; return 1; }
    [[ $help == *"在命令行选项上显示帮助"* ]] || { echo "in Debian $system, Qt's own texts are not Chinese: $help"; return 1; }
    WINDOW_WAIT_SECONDS=60 start_and_wait_for_window _bundle_start || return
    local width height id shot
    width=$(window_field "  Width:") height=$(window_field "  Height:")
    [ "$width" = 857 ] && [ "$height" = 414 ] || { echo "the window is ${width}x$height, not 857x414"; return 1; }
    id=$(xwininfo -name Quorvane | awk '/Window id:/ { print $4 }')
    mkdir -p "$shots"
    shot=$shots/unpacked-$arch-$system.png
    # Under qemu the window can stay black for a while after it maps (a
    # screen that looks settled is not yet drawn): read it until the caption
    # is there, for up to a minute.
    local tries=0
    until import -window "$id" "$shot" && _bundle_reads "$shot" chi_sim "涂层膜厚计算" >/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -lt 30 ] || { _bundle_reads "$shot" chi_sim "涂层膜厚计算"; stop_program; return 1; }
        sleep 2
    done
    # Digits typed while a Chinese input method is asked for (as the
    # desktops ask for fcitx): the folder has no plugin for it, so Qt takes
    # its compose input context, and the keys reach the box as they are.
    # Without a window manager, the window takes the focus by a click.
    # The box's text is read back through the clipboard (select all, copy).
    xdotool windowfocus --sync "$id" mousemove --window "$id" 178 64 click 1
    sleep 0.5
    xdotool type --delay 50 "2024.5"
    sleep 0.5
    import -window "$id" "$shots/typed-$arch-$system.png"
    xdotool key ctrl+a ctrl+c
    sleep 0.5
    local typed
    typed=$(timeout 10 xclip -selection clipboard -o 2>&1) || true
    stop_program
    [ "$typed" = 2024.5 ] || { echo "typed 2024.5 into the box, which holds: $typed"; return 1; }
    echo "Debian $system ($arch): $said; Qt's texts Chinese; window 857x414 with its captions" \
        "($shot); digits typed with QT_IM_MODULE=fcitx"
}

# _bundle_run ARGS...: the unpacked program, run in the system as a user
# would start it, with nothing of this machine's environment.
_bundle_run() {
    env -i PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 "${run_in[@]}" "$program" "$@" 2>&1
}
_bundle_start() {
    exec env -i PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 DISPLAY="$DISPLAY" QT_IM_MODULE=fcitx \
        XMODIFIERS=@im=fcitx "${run_in[@]}" "$program"
}

# _bundle_reads IMAGE LANGUAGE TEXT [AREA]: whether OCR in LANGUAGE reads
# TEXT in IMAGE, or in its AREA (WxH+X+Y), blanks aside.
_bundle_reads() {
    local text
    text=$(convert "$1" ${4:+-crop "$4"} -colorspace Gray -resize 300% png:- |
        tesseract - - -l "$2" 2>/dev/null | tr -d ' \n')
    [[ $text == *"$3"* ]] || { echo "$1: '$3' is not drawn; OCR read: $text"; return 1; }
}

bundle_app_store_round_trip() {
    local system=$1 deb=$2 root=$work/store before after app_id
    release=$system
    key=$(_bundle_system_key) cached_tarball bundle-store "$system" tar || return
    open_chroot "$tarball" "$root" || return
    app_id=$(dpkg-deb -f "$deb" Package)
    snapshot "$root" >"$work/before"
    cp "$deb" "$root/tmp/"
    in_chroot "$root" apt-get update || return
    in_chroot "$root" apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" || return
    rm "$root/tmp/$(basename "$deb")"
    [ -x "$root/opt/apps/$app_id/files/quorvane" ] || { echo "not installed under /opt/apps/$app_id"; return 1; }
    local said
    said=$(chroot "$root" env -i PATH=/usr/bin:/bin HOME=/tmp LANG=C.UTF-8 \
        "/opt/apps/$app_id/files/quorvane" -platform offscreen --version 2>&1) ||
        { echo "the installed program did not start: $said"; return 1; }
    in_chroot "$root" apt-get purge -y "$app_id" || return
    # And what apt brought with it, all of it: the minimal system's own
    # packages merely suggest some of it, which would make apt keep that.
    in_chroot "$root" apt-get autoremove --purge -y -o APT::AutoRemove::SuggestsImportant=false \
        -o APT::AutoRemove::RecommendsImportant=false || return
    snapshot "$root" >"$work/after"
    # /opt belongs to no package of a minimal Debian: dpkg removes it with
    # the last package in it when it is empty, as it was before.
    if grep -qx 'd ./opt' "$work/before" && [ ! -e "$root/opt" ]; then
        echo "d ./opt" >>"$work/after"
        sort -o "$work/after" "$work/after"
    fi
    if ! diff "$work/before" "$work/after"; then
        echo "installing and removing $app_id in Debian $system left the above"
        return 1
    fi
    echo "Debian $system: installed by apt, started ($said), removed, nothing left"
}

bundle_app_store_layout() {
    local deb=$1 app_id paths outside
    app_id=$(dpkg-deb -f "$deb" Package)
    paths=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
    outside=$(grep -v -e '^\./$' -e '^\./opt/$' -e '^\./opt/apps/$' -e "^\./opt/apps/$app_id/" <<<"$paths" || true)
    [ -z "$outside" ] || { echo "$(basename "$deb") has files outside /opt/apps/$app_id: $outside"; return 1; }
    local needed
    for needed in info entries/applications/$app_id.desktop files/quorvane; do
        grep -qx "\./opt/apps/$app_id/$needed" <<<"$paths" || { echo "$(basename "$deb") has no $needed"; return 1; }
    done
    local scripts
    scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -v -e '^\./$' -e '^\./control$' -e '^\./md5sums$' || true)
    [ -z "$scripts" ] || { echo "$(basename "$deb") has maintainer files: $scripts"; return 1; }
    echo "$(basename "$deb"): everything under /opt/apps/$app_id, no maintainer scripts"
}
