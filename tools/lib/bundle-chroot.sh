# Sourced by the commands that build the self-contained Linux packages, after
# tools/lib/stage.sh and tools/lib/chroot.sh: the chroot they are built in,
# Debian 11, the oldest Debian the mirror serves, so that what is built there
# needs no newer C library than it has (and, with the bindings of
# packaging/linux/glibc-2.28.h, none newer than 2.28). Defines functions
# only (take_build from tools/lib/chroot-build.sh); uses the caller's cache,
# work and repo, as tools/lib/chroot.sh does.
#
# bundle_chroot ROOT: this week's chroot, unpacked at ROOT (and made first, if
#     this week has none): Debian 11 for amd64 with arm64 beside it
#     (multiarch), its compilers (the cross one too) and CMake, the X11 and
#     font libraries that Qt is built against for both, qemu-user and the
#     arm64 C++ runtime it runs the arm64 programs with, and what the suite
#     uses; the user tester.
# bundle_chroot_name: the file name of this week's chroot tarball.
# bundle_toolchain ROOT ARCH: the packages and versions of the chroot's
#     compiler, C library and the libraries Qt is built against, for ARCH
#     (x86_64 or aarch64), one line: a Qt built with others is another Qt.
# bundle_give_translations ROOT: Qt's translations, of our Qt's version.
# bundle_give_qt ROOT ARCH: our Qt for ARCH, built once, at a fixed path there.
# bundle_build ROOT ARCH QT_X86_64 QT_AARCH64 OUT [--suite]: a package.

_bundle_key() {
    # Remade every week, like the other chroots, and when how it is made changes.
    echo "$(date -u +%G-w%V)-$(cat "$repo/tools/lib/bundle-chroot.sh" "$repo/tools/lib/chroot.sh" |
        sha256sum | cut -c1-12)"
}

bundle_chroot_name() {
    echo "bundle-bullseye-$(_bundle_key).tar"
}

# What Qt's X11 platform and its fonts are built against, for one
# architecture (":arm64", or nothing for the build machine's).
_bundle_qt_libraries() {
    local arch=$1 package
    for package in libx11-dev libx11-xcb-dev libxcb1-dev libxcb-icccm4-dev libxcb-image0-dev \
        libxcb-keysyms1-dev libxcb-randr0-dev libxcb-render-util0-dev libxcb-render0-dev libxcb-shape0-dev \
        libxcb-shm0-dev libxcb-sync-dev libxcb-xfixes0-dev libxcb-xinerama0-dev libxcb-xkb-dev \
        libxcb-util-dev libxkbcommon-dev libxkbcommon-x11-dev libfontconfig1-dev libfreetype6-dev; do
        printf '%s%s,' "$package" "$arch"
    done
}

bundle_chroot() {
    # Without Debian 11's security updates: the mirror has their arm64 index
    # but not their arm64 files, and a library must be the same version for
    # both. What ships from this chroot (the C++ runtime, xkbcommon and the
    # xcb libraries of packaging/linux/shipped-files.txt) has had none.
    # The German locale too: the number tests read numbers under it.
    key=$(_bundle_key) cached_tarball bundle bullseye tar --architectures=amd64,arm64 \
        --setup-hook='sed -i "/debian-security/d" "$1/etc/apt/sources.list"' \
        --include=build-essential,crossbuild-essential-arm64,cmake,git,perl,python3,dpkg-dev,file,xz-utils \
        --include="$(_bundle_qt_libraries "")$(_bundle_qt_libraries :arm64)libstdc++6:arm64,qemu-user-static" \
        --include=fonts-noto-cjk,locales,xvfb,xauth,x11-utils \
        --customize-hook='sed -i "s/^# *\(\(zh_CN\|en_US\|de_DE\).UTF-8 UTF-8\)/\1/" "$1/etc/locale.gen"' \
        --customize-hook='chroot "$1" locale-gen' \
        --customize-hook='chroot "$1" useradd --create-home --shell /bin/bash tester' || return
    open_chroot "$tarball" "$1"
}

# bundle_toolchain ROOT ARCH: what a Qt build for ARCH is made with in ROOT,
# as "package:architecture=version" words: the compiler, the C library and
# the libraries it is built against, for its cache key.
bundle_toolchain() {
    local root=$1 arch=$2 packages libraries
    case $arch in
        x86_64) packages="g++ gcc-10 g++-10 libc6-dev libstdc++-10-dev binutils"
            libraries=$(_bundle_qt_libraries "") ;;
        aarch64) packages="g++-aarch64-linux-gnu gcc-10-aarch64-linux-gnu g++-10-aarch64-linux-gnu
            libc6-dev-arm64-cross libstdc++-10-dev-arm64-cross binutils-aarch64-linux-gnu"
            libraries=$(_bundle_qt_libraries :arm64) ;;
        *) echo "bundle_toolchain: no architecture $arch" >&2; return 2 ;;
    esac
    # shellcheck disable=SC2086 # the names, one a word
    chroot "$root" dpkg-query -W -f='${Package}:${Architecture}=${Version} ' $packages ${libraries//,/ }
}

# bundle_give_translations ROOT: installs this machine's Qt 5 translations
# package (the Qt translations of the very Qt version our Qt is built from,
# which Debian 11 does not have) in the chroot, where the package's build
# ships its Chinese file and notes its version.
bundle_give_translations() {
    local root=$1 version qt_version
    version=$(dpkg-query -W -f='${Version}' qttranslations5-l10n)
    qt_version=$(apt-cache policy libqt5core5a | sed -n 's/^ *Candidate: //p')
    [ "${version%%[-+]*}" = "${qt_version%%[-+]*}" ] || {
        echo "Qt's translations here are $version, for another Qt than $qt_version" >&2
        return 1
    }
    (cd "$root/tmp" && apt-get download -qq "qttranslations5-l10n=$version") || return
    in_chroot "$root" sh -c 'dpkg -i /tmp/qttranslations5-l10n_*.deb && rm /tmp/qttranslations5-l10n_*.deb'
}

# bundle_give_qt ROOT ARCH: our Qt for ARCH, built in ROOT once and cached
# (tools/linux/qt/build-qt5.sh), mounted read-only under /opt of ROOT by its
# cache entry's name (the Qt source version and the build's key, which the
# package build and its record read); prints that path, which the builds
# there use: what a build writes of its Qt's path (the build RPATH's room
# stays in the program) is then the same on every machine.
bundle_give_qt() {
    local prefix path
    prefix=$("$repo/tools/linux/qt/build-qt5.sh" "$2" "$1" | tail -n1) || return
    path=/opt/$(basename "$prefix")
    mkdir -p "$1$path" || return
    mountpoint -q "$1$path" || { mount --bind "$prefix" "$1$path" && mount -o remount,bind,ro "$1$path"; } || return
    echo "$path"
}

# bundle_build ROOT ARCH QT_X86_64 QT_AARCH64 OUT [--suite]: builds the
# package for ARCH of the sources in ~tester/quorvane of ROOT
# (copy_work_tree), as tester, through the package definition, with the
# suite if asked (tools/linux/bundle-build.sh), and copies the packages, the
# SYSTEM lines of the build (with the chroot's name) and the screenshots to
# OUT.
bundle_build() {
    local root=$1 arch=$2 qt_x86_64=$3 qt_aarch64=$4 out=$5 suite=${6:-}
    chroot "$root" runuser -l tester -c "cd ~/quorvane && QUORVANE_QT_X86_64=$(printf %q "$qt_x86_64") \
        QUORVANE_QT_AARCH64=$(printf %q "$qt_aarch64") bash tools/linux/bundle-build.sh $arch build-bundle-$arch $suite" ||
        return
    take_build "$root/home/tester/quorvane/build-bundle-$arch" "$out" "$(bundle_chroot_name)"
}
