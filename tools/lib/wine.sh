# Sourced by the scripts that run Quorvane's Windows programs under Wine.
# Defines functions only.

# wine_env: Wine quiet, with no Mono or Gecko download, and no menu entries
# on this machine's desktop for what an installer puts in the Start menu.
wine_env() {
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# use_wine_dll_dirs: puts the folders of QUORVANE_WINE_DLL_DIRS (separated by
# ":") on the DLL path of the Windows programs.
use_wine_dll_dirs() {
    local dirs dir
    WINEPATH=
    IFS=: read -ra dirs <<<"${QUORVANE_WINE_DLL_DIRS:?}"
    for dir in "${dirs[@]}"; do WINEPATH+="${WINEPATH:+;}Z:$dir"; done
    export WINEPATH
}

# Wine hands a Windows program none of the QT_ variables of this environment,
# only WINEQT_ ones, renamed to QT_: pass each QT_ variable on that way. Not
# the platform: under Wine the programs use Qt's own Windows platform, as on
# Windows, with Wine's graphics driver (none at all in the offscreen prefix).
pass_qt_variables_to_wine() {
    local name
    for name in $(compgen -e); do
        [[ $name == QT_* && $name != QT_QPA_PLATFORM ]] && export "WINE$name=${!name}"
    done
    return 0
}

# wine_from_desktop PROGRAM ARGS...: runs it under Wine as from the desktop,
# its output going nowhere (a file or a pipe would be printed to instead of a
# box); it replaces the calling shell, for start_and_wait_for_window.
wine_from_desktop() { exec wine "$@" </dev/null >/dev/null 2>&1; }
