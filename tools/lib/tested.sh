# Sourced after tools/lib/cache.sh and tools/lib/stage.sh: the record of
# tested packages, from which tools/release.sh ships. Defines functions only.
#
# The record of a commit's packages of one kind is tested/COMMIT/KIND/ in the
# cache: the packages, SHA256SUMS, and SYSTEM, the system they were built on.
# It is written and read under the lock tested/COMMIT/KIND.lock.
#
# tree_state REPO: one line that changes whenever what the tree would build
#     may have changed: HEAD, then "clean-" or, with uncommitted or untracked
#     changes, "changes-", and a hash of the files' times and the changes.
# tested_begin REPO: notes the tree's state as a test command starts.
# tested_keep KIND DIR: after every suite passed on the packages in
#     DIR/packages, keeps them as the tested packages of the commit, if the
#     tree was clean when tested_begin ran and is the same now; otherwise says
#     why they are not kept. Their SYSTEM is DIR/SYSTEM when a build in a
#     chroot wrote it there, or else this machine's.
# tested_folder COMMIT KIND: the record's folder.
# tested_system DIR: the SYSTEM lines of build tree DIR (printed).

tree_state() {
    local repo=$1 changes stamp
    # (Through sudo the clone may be another user's, which git refuses to read.)
    local git=(git -c safe.directory="$repo" -C "$repo")
    changes=$("${git[@]}" status --porcelain --untracked-files=all)
    # The files' times too: a change made and undone during a run may have
    # been built, and leaves the same contents but another time.
    stamp=$(
        cd "$repo" || exit 1
        {
            "${git[@]}" ls-files -co --exclude-standard -z | xargs -0 -r stat -c '%n %.9Y' -- 2>&1
            if [ -n "$changes" ]; then
                echo "$changes"
                "${git[@]}" diff HEAD --binary
                "${git[@]}" ls-files -o --exclude-standard -z | xargs -0 -r sha256sum --
            fi
        } | sha256sum | cut -c1-16
    )
    if [ -n "$changes" ]; then
        echo "$("${git[@]}" rev-parse HEAD) changes-$stamp"
    else
        echo "$("${git[@]}" rev-parse HEAD) clean-$stamp"
    fi
}

tested_begin() {
    _tested_repo=$1
    _tested_start=$(tree_state "$1")
}

tested_folder() {
    echo "$(cache_root)/tested/$1/$2"
}

# The package and Debian version of the file FILE (which may be a link).
_debian_package_of() {
    local owner
    # (With its architecture, when several are installed, as arm64 Qt beside
    # the build machine's.)
    owner=$(dpkg -S "$(realpath "$1")" 2>/dev/null | head -n1 | sed 's/: .*//') || true
    if [ -n "$owner" ]; then
        echo "$owner $(dpkg-query -W -f='${Version}' "$owner")"
    else
        echo "(no Debian package)"
    fi
}

tested_system() {
    local dir=$1 compiler qt bundle_qt id version_id codename
    id=$(. /etc/os-release && echo "${ID:-unknown}")
    version_id=$(. /etc/os-release && echo "${VERSION_ID:-unknown}")
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-unknown}")
    # (As CMake found it: a toolchain file's compiler is not in the cache.)
    compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$dir"/CMakeFiles/*/CMakeCXXCompiler.cmake | head -n1)
    [ -n "$compiler" ] || { echo "tested_system: no compiler recorded in $dir" >&2; return 1; }
    echo "distribution: $id $version_id ($codename)"
    echo "compiler: $("$compiler" --version | head -n1); $(_debian_package_of "$compiler")"
    qt=$(sed -n 's/^QUORVANE_QT_PREFIX:[A-Z]*=//p' "$dir/CMakeCache.txt")
    bundle_qt=$(sed -n 's/^Qt5Core_DIR:[A-Z]*=\(.*qt-linux-[^/]*\)\/lib\/cmake\/Qt5Core$/\1/p' "$dir/CMakeCache.txt")
    if [ -n "$qt" ]; then
        echo "qt: $(basename "$qt") (built by tools/windows/qt/ from Debian's source of that version)"
    elif [ -n "$bundle_qt" ]; then
        echo "qt: $(basename "$bundle_qt") (built by tools/linux/qt/ from Debian's source of that version)"
    else
        qt=$(sed -n 's/^Qt6Core_DIR:[A-Z]*=//p' "$dir/CMakeCache.txt")
        echo "qt: $(_debian_package_of "$qt/Qt6CoreConfig.cmake")"
    fi
}

tested_keep() {
    local kind=$1 dir=$2 now
    if ! git -c safe.directory="$_tested_repo" -C "$_tested_repo" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        stage "$kind packages not kept as tested: $_tested_repo is no git checkout"
        return 0
    fi
    now=$(tree_state "$_tested_repo")
    if [[ $_tested_start != *" clean-"* ]]; then
        stage "$kind packages not kept as tested: the tree had changes not committed when the run began"
        return 0
    fi
    if [ "$now" != "$_tested_start" ]; then
        stage "$kind packages not kept as tested: the tree changed during the run ($_tested_start, now $now)"
        return 0
    fi
    local commit=${_tested_start%% *} kept file
    kept=$(tested_folder "$commit" "$kind")
    mkdir -p "$(dirname "$kept")"
    (
        # Each step says whether it failed: errexit does not work inside a
        # command whose failure is handled.
        # Made whole beside the record, then put in its place: an interrupted
        # run leaves no record that looks complete.
        cache_lock "$kept.lock" || exit 1
        rm -rf "$kept" "$kept.new" && mkdir -p "$kept.new" || exit 1
        while read -r file; do
            cp -- "$file" "$kept.new/" || exit 1
        done < <(package_files "$dir")
        (cd "$kept.new" && LC_ALL=C sha256sum -- * >SHA256SUMS) || exit 1
        # (A build made in a chroot wrote its own: the chroot's system.)
        if [ -f "$dir/SYSTEM" ]; then
            cp -- "$dir/SYSTEM" "$kept.new/SYSTEM" || exit 1
        else
            tested_system "$dir" >"$kept.new/SYSTEM" || exit 1
        fi
        mv "$kept.new" "$kept" || exit 1
    ) || { echo "keeping the tested $kind packages failed" >&2; return 1; }
    stage "$kind packages kept as the tested ones of ${commit:0:12}"
}
