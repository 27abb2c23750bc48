# Sourced: configure a build tree only when what configures it changes.
# Defines functions only.
#
# configure_tree DIR CMAKE_ARGS...: runs "cmake --fresh -B DIR CMAKE_ARGS"
#     (quietly) unless DIR was configured by this function with the same
#     inputs and its cache is as that configure, or a build of ours, left it.
#     The inputs are the arguments, the compilers named in CC and CXX, the
#     flags in CFLAGS, CXXFLAGS, CPPFLAGS and LDFLAGS, the toolchain file's
#     contents, and the versions of cmake and of the host's compiler.
#     Afresh when they differ, so nothing of an earlier configure (a
#     BUILD_TESTING=OFF, a flag set by hand) survives; otherwise the tree is
#     only built again, incrementally.
# build_tree DIR [BUILD_ARGS...]: builds DIR (cmake_build_quietly, of
#     tools/lib/stage.sh), then records its cache as ours: a build re-runs
#     cmake by itself when a CMakeLists.txt changed, which rewrites the cache,
#     and that is no hand edit.
# Both run in the caller's environment; wrap them (package_env) as needed.

_configure_stamp() {
    local dir=$1 arg
    shift
    {
        printf 'arg %s\n' "$@"
        printf 'CC=%s CXX=%s\n' "${CC:-}" "${CXX:-}"
        printf 'CFLAGS=%s CXXFLAGS=%s CPPFLAGS=%s LDFLAGS=%s\n' "${CFLAGS:-}" "${CXXFLAGS:-}" "${CPPFLAGS:-}" \
            "${LDFLAGS:-}"
        cmake --version | head -n1
        "${CXX:-c++}" --version 2>/dev/null | head -n1
        for arg in "$@"; do
            case $arg in -DCMAKE_TOOLCHAIN_FILE=*) cat "${arg#*=}" ;; esac
        done
    } | sha256sum | cut -d' ' -f1
}

_configure_cache_hash() {
    sha256sum "$1/CMakeCache.txt" 2>/dev/null | cut -d' ' -f1
}

configure_tree() {
    local dir=$1 stamp
    shift
    stamp=$(_configure_stamp "$dir" "$@")
    if [ -f "$dir/.configure-stamp" ] &&
        [ "$(cat "$dir/.configure-stamp")" = "$stamp $(_configure_cache_hash "$dir")" ]; then
        return 0
    fi
    rm -f "$dir/.configure-stamp"
    # Afresh; Debian 11's CMake has no --fresh: without its cache and its
    # record of the compilers, it configures the tree as a new one.
    local fresh=(--fresh)
    # (grep reads all of it: under pipefail, grep -q ending a pipe early
    # would fail cmake with SIGPIPE.)
    if ! grep -q -- --fresh <<<"$(cmake --help)"; then
        fresh=()
        rm -rf "$dir/CMakeCache.txt" "$dir"/CMakeFiles/[0-9]*
    fi
    quietly cmake "${fresh[@]}" -B "$dir" "$@" || return
    echo "$stamp $(_configure_cache_hash "$dir")" >"$dir/.configure-stamp"
}

build_tree() {
    local dir=$1 stamp
    cmake_build_quietly "$@" || return
    [ -f "$dir/.configure-stamp" ] || return 0
    stamp=$(cut -d' ' -f1 "$dir/.configure-stamp")
    echo "$stamp $(_configure_cache_hash "$dir")" >"$dir/.configure-stamp"
}
