#!/usr/bin/env bash
# usage: tools/install-deps.sh [test|bench|package|windows|chroot|arm64|bundles]
# Installs the Debian packages that building Quorvane needs, and those of one kind of work; only what is missing.
#
# Without a word, what building Quorvane needs; with "test"
# also those the test suite needs, with "package" those that building the
# Debian package needs, with "bench" those the benchmarks need, and with
# "windows" those that building Qt and Quorvane for Windows and testing them
# under Wine need, and with "chroot" those that tools/test-debian.sh needs to
# make Debian chroots and test the package in them, and with "arm64" those
# that tools/test-arm64.sh needs to make its chroot and arm64 system and run
# the package there under qemu-user, and with "bundles" those that
# tools/test-bundles.sh needs to build the self-contained packages and try
# them in fresh systems. Only what is missing is
# installed; as a normal user the installation goes through sudo.
set -euo pipefail
source "$(dirname "$0")/lib/help.sh"
answer_help "$0" "$@"
if [ $# -gt 1 ] || [[ ! ${1:-} =~ ^(|test|bench|package|windows|chroot|arm64|bundles)$ ]]; then
    echo "usage: tools/install-deps.sh [test|bench|package|windows|chroot|arm64|bundles] (see --help)" >&2
    exit 2
fi

# qt6-translations-l10n: Qt's own texts (a box's context menu) in Chinese.
packages=(build-essential cmake qt6-base-dev qt6-base-dev-tools libgl-dev qt6-qpa-plugins fonts-noto-cjk
          qt6-translations-l10n)
case "${1:-}" in
    test)
        packages+=(xvfb xauth x11-utils qt6-wayland locales dpkg-dev file desktop-file-utils appstream lintian man-db clang
                   libclang-rt-dev)
        ;;
    bench)
        packages+=(xvfb xauth x11-utils libx11-dev)
        ;;
    package)
        packages+=(dpkg-dev file lintian)
        ;;
    windows)
        # The installer is a 32-bit program: Wine runs it with wine32.
        packages+=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-common dpkg-dev
                   ninja-build make python3 file wine wine64 wine32:i386 fonts-wine nsis zip unzip
                   xvfb xauth x11-utils xdotool xclip imagemagick qt6-translations-l10n qttranslations5-l10n
                   locales tesseract-ocr tesseract-ocr-eng tesseract-ocr-chi-sim)
        ;;
    chroot)
        # The package's window in a chroot maps on an X server of this machine.
        packages+=(mmdebstrap piuparts debian-archive-keyring xvfb x11-utils)
        ;;
    arm64)
        packages+=(mmdebstrap debian-archive-keyring qemu-user-static xvfb x11-utils imagemagick)
        ;;
    bundles)
        # Qt's Chinese texts of the Qt 5 version built, and the OCR that
        # reads the window's captions back.
        packages+=(mmdebstrap debian-archive-keyring qemu-user-static xvfb x11-utils xdotool xclip imagemagick xz-utils
                   qttranslations5-l10n tesseract-ocr tesseract-ocr-eng tesseract-ocr-chi-sim)
        ;;
esac

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

if [[ " ${packages[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    as_root dpkg --add-architecture i386
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# The number tests also run under a German locale, where "," is the decimal
# separator, to show that typed numbers are read the same everywhere; Qt's
# texts are checked to be Chinese under a Chinese, an American English and
# the C locale. The installers are read back under a Chinese and an English
# locale.
if [ "${1:-}" = test ] || [ "${1:-}" = windows ]; then
    generate=()
    for locale in de_DE zh_CN en_US; do
        locale -a 2>/dev/null | grep -qi "^$locale\.utf-\?8\$" || generate+=("$locale")
    done
    if [ ${#generate[@]} -gt 0 ]; then
        for locale in "${generate[@]}"; do
            as_root sed -i "s/^# *\($locale.UTF-8 UTF-8\)/\1/" /etc/locale.gen
        done
        as_root locale-gen >/dev/null
    fi
fi
