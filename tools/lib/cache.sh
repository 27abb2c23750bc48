# Sourced: Quorvane's cache outside the checkout, where the Qt builds, the Wine
# prefixes, the Debian chroots and the tested packages are kept. Defines
# functions only.
#
# cache_root: the cache folder (QUORVANE_CACHE, or quorvane/ in the user's
#     cache folder); made when missing.
# cache_lock FILE: opens FILE (made when missing) and holds an exclusive lock
#     on it until the calling shell ends; sets cache_lock_fd.

cache_root() {
    local root=${QUORVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quorvane}
    mkdir -p "$root"
    echo "$root"
}

cache_lock() {
    exec {cache_lock_fd}>"$1"
    flock "$cache_lock_fd"
}
