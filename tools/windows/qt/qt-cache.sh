# Sourced by the Qt build scripts, after tools/lib/cache.sh; the caller has
# set repo (this checkout). Defines functions only.
#
# qt_cache_open NAME VERSION TOOLCHAIN BUILD_FILE... takes the cache entry of
# the Qt named NAME, built from Debian's source VERSION (with its revision)
# with the cross toolchain TOOLCHAIN (its Debian packages and their versions,
# one string) by the BUILD_FILEs (the build script, its options, toolchain
# file and helpers), and holds its lock until the script ends. It sets prefix
# (where that Qt is installed) and work (its source and build tree, kept for
# the notices). A new Debian revision, a new compiler or binutils, or a
# changed build file is another entry, so it is built anew.
#
# qt_cache_build BUILD COLLECT NOTICE_FILE... runs the function BUILD in
# work/build (output in work/build.log, shown only when it fails) unless that
# Qt is installed already, then COLLECT, which writes the notices of what it
# compiled into the shipped files to the folder given as its argument, unless
# the NOTICE_FILEs (the collecting scripts and the list of shipped files) are
# unchanged since the last collection. It prints the prefix last.
qt_cache_open() {
    local name=$1 version=$2 toolchain=$3
    shift 3
    local cache key
    cache=$(cache_root)
    key=$(qt_cache_key "$version $toolchain" "$@")
    prefix="$cache/qt-$name-$version-$key"
    work="$cache/qt-build-$name-$key"
    # Two runs at once (CI and a developer's, say) would build into one tree.
    cache_lock "$prefix.lock"
}

# qt_cache_key WORD FILE...: a short hash of WORD and the files' names and
# contents.
qt_cache_key() {
    local word=$1 file
    shift
    {
        echo "$word"
        for file in "$@"; do
            [ -f "$file" ] || { echo "qt-cache.sh: $file is missing" >&2; return 1; }
            printf '== %s\n' "${file#"$repo/"}"
            cat "$file"
        done
    } | sha256sum | cut -c1-12
}

qt_cache_build() {
    local build=$1 collect=$2
    shift 2
    local notices_key
    notices_key=$(qt_cache_key notices "$@")
    if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/notices/.key" 2>/dev/null)" = "$notices_key" ]; then
        echo "$prefix"
        return 0
    fi
    # The notices are read from the build tree: without it, build again.
    if [ ! -f "$prefix/.complete" ] || [ ! -f "$work/.built" ]; then
        rm -rf "$work" "$prefix"
        mkdir -p "$work/build"
        qt_cache_step "$build" build
        touch "$work/.built" "$prefix/.complete"
    fi
    rm -rf "$prefix/notices" "$prefix/notices.new"
    qt_cache_step "$collect" collect "$prefix/notices.new"
    echo "$notices_key" >"$prefix/notices.new/.key"
    mv "$prefix/notices.new" "$prefix/notices"
    echo "$prefix"
}

# qt_cache_step FUNCTION LOG [ARGS...]: runs FUNCTION ARGS in work/build with
# its output in work/LOG.log, and stops the script when it fails. Not
# "( ... ) || ...": errexit does not work inside a command whose failure is
# handled, and a failing step must stop.
qt_cache_step() {
    local function=$1 log=$work/$2.log status
    shift 2
    set +e
    (
        set -e
        cd "$work/build"
        "$function" "$@"
    ) >"$log" 2>&1
    status=$?
    set -e
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$log" >&2
        echo "Qt: $function failed; the whole log is $log" >&2
        exit 1
    fi
}
