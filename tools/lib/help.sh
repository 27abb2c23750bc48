# Sourced by the commands of tools/: answers --help (or -h) with the command's
# opening comment, its usage and what it does, and exits. Defines functions
# only.
#
# answer_help SCRIPT ARGS...: when ARGS is --help or -h, prints the comment
#     block that follows SCRIPT's first line, without the "# ", and exits 0.
answer_help() {
    local script=$1
    shift
    case ${1:-} in
        --help | -h) ;;
        *) return 0 ;;
    esac
    sed -n '2,/^[^#]/{/^#/!q;s/^# \{0,1\}//;p}' "$script"
    exit 0
}
