# Sourced by the Qt build scripts. qt_cache_prefix NAME KEY sets prefix (where
# the Qt named NAME, keyed by KEY, is installed) and work (where it is built);
# when that Qt was built already, it prints the prefix and ends the script.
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
