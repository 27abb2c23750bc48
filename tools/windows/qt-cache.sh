# Sourced by the Qt build scripts. qt_cache_prefix NAME KEY sets prefix (where
# the Qt named NAME, keyed by KEY, is installed) and work (where it is built);
# when that Qt was built already, it prints the prefix and ends the script.
# qt_cache_build FUNCTION runs the function that builds and installs Qt, in
# work/build, with its output in work/build.log, shown only when it fails;
# then marks the prefix complete, removes work and prints the prefix.
qt_cache_prefix() {
    local cache=${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}
    prefix="$cache/qt-$1-$2"
    work="$cache/qt-build-$2"
    if [ -f "$prefix/.complete" ]; then
        echo "$prefix"
        exit 0
    fi
    rm -rf "$work" "$prefix"
}

qt_cache_build() {
    mkdir -p "$work/build"
    # Not "( ... ) || ...": errexit does not work inside a command whose
    # failure is handled, and a failing step must stop the build.
    local status
    set +e
    (
        set -e
        cd "$work/build"
        "$1"
    ) >"$work/build.log" 2>&1
    status=$?
    set -e
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$work/build.log" >&2
        echo "Qt build failed; the whole log is $work/build.log" >&2
        exit 1
    fi
    touch "$prefix/.complete"
    rm -rf "$work"
    echo "$prefix"
}
