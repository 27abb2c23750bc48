# The one definition of how each package is built: "linux" (the Debian
# package), "linux-arm64" (the Debian package for arm64, cross-built in the
# Debian 12 chroot that tools/test-arm64.sh makes: Debian's cross compiler and
# arm64 Qt beside the build machine's), "linux-x86_64" and "linux-aarch64"
# (the self-contained Linux packages, .tar.xz and app-store .deb, built in the
# Debian 11 chroot that tools/test-bundles.sh makes against our Qt 5.15,
# whose prefixes it names in QUORVANE_QT_X86_64 and QUORVANE_QT_AARCH64),
# "windows-main" (Qt 6, 64-bit Windows 10 and 11) and
# "windows-legacy" (Qt 5.15, 32-bit, Windows 7 to 11). The test commands and
# tools/release.sh build through it and nothing else, so the bytes that the
# suites pass are the bytes a release ships, and the release can prove it.
# Sourced after tools/lib/stage.sh and tools/lib/configure.sh; defines
# functions only.
#
# package_configure KIND SRC DIR [CMAKE_ARGS...]
#     configures a build of the sources SRC in DIR; CMAKE_ARGS add to the
#     definition (the test commands add their tests' options, nothing that
#     changes what is shipped), never replace a flag of it. A tree already
#     configured with the same inputs is only built again (configure_tree);
#     otherwise it is configured afresh.
# next_version VERSION
#     the version after VERSION (1.0.0 -> 1.0.1): the upgrade checks install
#     the same package under it over this one.
# package_build KIND DIR
#     builds DIR and makes its packages in DIR/packages: the .deb, or the
#     Windows installer and the portable zip (the zip stored in a fixed order
#     with the commit's time), or the self-contained folder's .tar.xz and
#     app-store .deb (DIR/bundle holds the folder as packed).
#
# Every package is a "Release" build; the compilers' and the toolchain files'
# flags stay as they are (the legacy build's SSE2 arithmetic and Windows 7
# target come from its toolchain file), and the source and build folders are
# mapped out of every file (QUORVANE_REPRODUCIBLE). Configuring, building and
# packing run with the commit's time as SOURCE_DATE_EPOCH, in UTC, in the
# C.UTF-8 locale and with umask 022, so two builds of one commit give the
# same bytes whoever makes them, wherever and whenever.

_packages_repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# package_source_date: the time every package is stamped with. In a
# checkout, always the commit's time, whatever the caller's environment says;
# a checkout whose history cannot be read stops here rather than fall back to
# the files' times. In the source archive, which has no history, git archive
# gave every file the commit's time.
package_source_date() {
    if [ -e "$_packages_repo/.git" ]; then
        git -c safe.directory="$_packages_repo" -C "$_packages_repo" log -1 --format=%ct || {
            echo "cannot read the last commit of $_packages_repo" >&2
            return 1
        }
    else
        stat -c %Y "$_packages_repo/CMakeLists.txt"
    fi
}

# package_env CMD...: runs CMD in the environment that every package is made in.
package_env() {
    local epoch
    epoch=$(package_source_date) || return 1
    (
        umask 022
        export TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 LANGUAGE= SOURCE_DATE_EPOCH=$epoch
        "$@"
    )
}

# _host_icon_writer SRC DIR [CMAKE_ARGS...]: the icon writer built for this
# machine in DIR-icon-writer, which a cross build in DIR runs to draw the icon.
_host_icon_writer() {
    local src=$1 dir=$2
    shift 2
    package_env configure_tree "$dir-icon-writer" -S "$src" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" &&
        package_env build_tree "$dir-icon-writer" --target quorvane-icon-writer -j"$(nproc)"
}

package_configure() {
    local kind=$1 src=$2 dir=$3
    shift 3
    local common=(-DCMAKE_BUILD_TYPE=Release -DQUORVANE_REPRODUCIBLE=ON)
    # A cross build runs this machine's Qt tools and icon writer.
    local cross=(-DQT_HOST_PATH=/usr
                 -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_BUILD_MULTIARCH 2>/dev/null)/cmake"
                 -DQUORVANE_ICON_WRITER="$dir-icon-writer/quorvane-icon-writer")
    case $kind in
        linux)
            package_env configure_tree "$dir" -S "$src" "${common[@]}" "$@"
            ;;
        linux-arm64)
            _host_icon_writer "$src" "$dir" || return
            package_env configure_tree "$dir" -S "$src" "${common[@]}" \
                -DCMAKE_TOOLCHAIN_FILE="$src/cmake/aarch64-linux-gnu.cmake" "${cross[@]}" "$@"
            ;;
        linux-x86_64)
            package_env configure_tree "$dir" -S "$src" "${common[@]}" -DQUORVANE_LINUX_BUNDLE=ON \
                -DCMAKE_PREFIX_PATH="${QUORVANE_QT_X86_64:?the prefix of our Qt 5.15 for x86_64}" "$@"
            ;;
        linux-aarch64)
            _host_icon_writer "$src" "$dir" -DCMAKE_PREFIX_PATH="${QUORVANE_QT_X86_64:?the prefix of our Qt 5.15 for x86_64}" ||
                return
            package_env configure_tree "$dir" -S "$src" "${common[@]}" -DQUORVANE_LINUX_BUNDLE=ON \
                -DCMAKE_TOOLCHAIN_FILE="$src/cmake/aarch64-linux-gnu.cmake" \
                -DCMAKE_PREFIX_PATH="${QUORVANE_QT_AARCH64:?the prefix of our Qt 5.15 for aarch64}" \
                -DQUORVANE_ICON_WRITER="$dir-icon-writer/quorvane-icon-writer" "$@"
            ;;
        windows-main | windows-legacy)
            local qt toolchain
            if [ "$kind" = windows-main ]; then
                qt=$(package_env "$src/tools/windows/qt/build-qt6.sh" | tail -n1)
                toolchain=mingw-w64-x86_64.cmake
            else
                qt=$(package_env "$src/tools/windows/qt/build-qt5.sh" | tail -n1)
                toolchain=mingw-w64-i686.cmake
            fi
            _host_icon_writer "$src" "$dir" || return
            package_env configure_tree "$dir" -S "$src" -G Ninja "${common[@]}" \
                -DCMAKE_TOOLCHAIN_FILE="$src/cmake/$toolchain" -DQUORVANE_QT_PREFIX="$qt" "${cross[@]}" "$@"
            ;;
        *)
            echo "package_configure: no package kind $kind" >&2
            return 2
            ;;
    esac
}

package_build() {
    local kind=$1 dir=$2
    package_env build_tree "$dir" -j"$(nproc)" || return
    rm -rf "$dir/packages" "$dir/_CPack_Packages"
    mkdir -p "$dir/packages"
    case $kind in
        linux)
            (cd "$dir" && quietly package_env cpack -G DEB -B "$PWD/packages") || return
            ;;
        linux-arm64)
            # dpkg-shlibdeps reads the arm64 libraries' dependencies.
            (cd "$dir" && quietly package_env dpkg-architecture -a arm64 -c cpack -G DEB -B "$PWD/packages") ||
                return
            ;;
        linux-x86_64 | linux-aarch64)
            package_env bash "$_packages_repo/tools/linux/pack/bundle-packages.sh" "${kind#linux-}" "$dir" || return
            ;;
        windows-main | windows-legacy)
            (cd "$dir" && quietly package_env cpack -G "NSIS;ZIP" -B "$PWD/packages") || return
            # The archive writer stores each file's time and its own order:
            # store the files sorted, with the commit's time, instead.
            local zip
            for zip in "$dir"/packages/*.zip; do
                package_env python3 "$_packages_repo/tools/windows/pack/normalize_zip.py" "$zip" "$zip.sorted"
                mv "$zip.sorted" "$zip"
            done
            ;;
    esac
    rm -rf "$dir/packages/_CPack_Packages"
    local made
    made=$(find "$dir/packages" -maxdepth 1 -type f | wc -l)
    [ "$made" -gt 0 ] || { echo "package_build: no package made in $dir/packages" >&2; return 1; }
}

# package_files DIR: the packages made in DIR, one a line.
package_files() {
    find "$1/packages" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.exe' -o -name '*.zip' -o -name '*.tar.xz' \) |
        sort
}

next_version() {
    local version=$1
    [[ $version =~ ^[0-9]+(\.[0-9]+)*$ ]] || { echo "next_version: not a version: $version" >&2; return 2; }
    if [[ $version == *.* ]]; then
        echo "${version%.*}.$((${version##*.} + 1))"
    else
        echo "$((version + 1))"
    fi
}
