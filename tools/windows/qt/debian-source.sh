# Sourced by the Qt build scripts. debian_source PACKAGE[=VERSION] WORK
# unpacks Debian's source package into WORK/src and prints its folder, using
# an apt state of its own below WORK: deb-src entries are derived from the
# system's binary entries, whose configuration stays untouched.
# debian_source_folder WORK prints the folder unpacked there.
debian_source() {
    local package=$1 work=$2 sources file
    mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/src"
    sources="$work/apt/sources.list.d"
    mkdir -p "$sources"
    : >"$sources/derived.list"
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] || continue
        sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$file" >>"$sources/derived.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$file" >"$sources/$(basename "$file")"
    done
    local apt_private=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$sources"
        -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache::Archives="$work/apt/archives"
        -o Debug::NoLocking=1)
    apt-get "${apt_private[@]}" update -qq >"$work/apt-update.log" 2>&1 || {
        cat "$work/apt-update.log" >&2
        return 1
    }
    (cd "$work/src" && apt-get "${apt_private[@]}" source -qq "$package" >"$work/apt-source.log" 2>&1) || {
        cat "$work/apt-source.log" >&2
        return 1
    }
    debian_source_folder "$work"
}

debian_source_folder() {
    local dirs
    mapfile -t dirs < <(find "$1/src" -mindepth 1 -maxdepth 1 -type d)
    [ ${#dirs[@]} -eq 1 ] || { echo "$1/src: not one unpacked source folder: ${dirs[*]}" >&2; return 1; }
    echo "${dirs[0]}"
}

