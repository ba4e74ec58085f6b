# shellcheck shell=bash
# The tools' arguments (sourced by each tool before it does anything else). -h or --help prints the
# tool's header comment, its usage line first ("usage: tools/x ..."), then a blank line and the
# rest of the header, and exits 0; an option the tool does not take is refused with a reason and
# the usage line alone, exit 2, before anything is installed or built. "--" ends the options: what
# follows is taken as it is, a folder named "-x" too.

# The tool itself, not a link to it (the tool finds this file beside it so): its header holds the
# usage, and the tool may cd before asking. `args_checkout` is the checkout the tool was started
# from, that of the link where it was started by one.
args_self=${args_self:-$(realpath "$0")}
args_tool=${0##*/}
case $0 in
  */*) args_checkout=${0%/*}/.. ;;
  *) args_checkout=.. ;;
esac

# The header comment, read by the shell alone: `args_usage_lines`, its "# Usage:" lines made
# "usage: ...", and `args_text`, the rest, a line each with "# " taken off.
args_read_header() {
  local line
  args_usage_lines=() args_text=()
  while IFS= read -r line; do
    [[ $line == '#!'* ]] && continue
    [[ $line == '#'* ]] || break
    line=${line#'#'}
    line=${line#' '}
    if [[ $line == Usage:* ]]; then
      line=${line#Usage:}
      args_usage_lines+=("usage: ${line#"${line%%[! ]*}"}")
    else
      args_text+=("$line")
    fi
  done <"$args_self"
  # Blank lines left at the end (before the usage line) are dropped.
  while [ ${#args_text[@]} -gt 0 ] && [ -z "${args_text[-1]}" ]; do unset 'args_text[-1]'; done
}

args_usage() {
  args_read_header
  printf '%s\n' "${args_usage_lines[@]}"
}

# What -h and --help print: the usage, a blank line, the header's description.
args_help() {
  args_usage
  echo
  printf '%s\n' "${args_text[@]}"
}

# Exits 2 with REASON and the usage on stderr.
args_refuse() {
  { echo "$args_tool: $1"; args_usage; } >&2
  exit 2
}

# args_read OPTIONS ARG...: sorts the ARGs into `options`, those that match one of OPTIONS (glob
# patterns, separated by blanks), and `operands`, each in the given order. Anything else that
# starts with "-" is refused; a folder that does must come after "--" (or as ./-x).
args_read() {
  local known=() a p
  read -ra known <<<"$1" || true
  shift
  options=() operands=()
  while [ $# -gt 0 ]; do
    a=$1
    shift
    case $a in
      -h | --help) args_help; exit 0 ;;
      --) operands+=("$@"); return ;;
      -*)
        for p in "${known[@]}"; do
          # shellcheck disable=SC2053 # p is a pattern
          [[ $a != $p ]] || { options+=("$a"); continue 2; }
        done
        args_refuse "unknown option $a" ;;
      *) operands+=("$a") ;;
    esac
  done
}

# args_count MIN [MAX [WHAT]]: refuses fewer operands than MIN (saying WHAT is missing) or more
# than MAX (no limit when it is empty).
args_count() {
  local n=${#operands[@]}
  [ "$n" -ge "$1" ] || args_refuse "missing ${3:-an argument}"
  [ -z "${2:-}" ] || [ "$n" -le "$2" ] || args_refuse "unexpected argument ${operands[$2]}"
}

# args_folder DEFAULT ARG...: for the tools that take a folder or nothing, `out`: the folder given,
# made absolute (so that the programs it goes to read no option in "-x"), or DEFAULT.
args_folder() {
  local default=$1
  shift
  args_read "" "$@"
  args_count 0 1
  out=$(realpath -m -- "${operands[0]:-$default}")
}

# For the tools that take no arguments.
args_none() {
  args_read "" "$@"
  args_count 0 0
}
