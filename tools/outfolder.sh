# The output folder of tools/dump-reports and tools/print-reports (sourced by them). A tool writes
# only into a folder that is new, empty, or holds no more than the tool itself wrote there last
# time, as the list in its marker file (.written-by-<tool>) names it; a folder with anything else
# is refused and left as it is. The tool writes into a fresh folder beside it, which takes the
# old one's place only once the tool has finished: a run that fails leaves the old one whole.

# The folder's entries, one a line, sorted; the marker left out.
out_folder_entries() {
  (cd "$1" && find . -mindepth 1 ! -path "./.written-by-*" | LC_ALL=C sort)
}

# Exits 2 with a message when OUT is no folder or holds what TOOL did not write there.
out_folder_check() {
  local out=$1 tool=$2
  [ -e "$out" ] || [ -L "$out" ] || return 0
  if [ -L "$out" ] || [ ! -d "$out" ]; then
    echo "$tool: $out is not a folder; nothing written" >&2
    exit 2
  fi
  local marker=$out/.written-by-$tool foreign
  foreign=$(out_folder_entries "$out" | if [ -f "$marker" ]; then LC_ALL=C comm -23 - "$marker"; else cat; fi)
  # Another tool's marker is no more this tool's than any other file.
  foreign+=$(cd "$out" && find . -mindepth 1 -maxdepth 1 -path "./.written-by-*" ! -name ".written-by-$tool")
  if [ -n "$foreign" ]; then
    foreign=$(head -n 1 <<<"$foreign")
    echo "$tool: $out holds files it did not write, such as ${foreign#./}; nothing written" \
      "(give a new or empty folder, or one this tool wrote)" >&2
    exit 2
  fi
}

# Runs WRITE... with a fresh folder as its last argument and puts that folder in OUT's place.
out_folder_write() {
  local out=$1 tool=$2
  shift 2
  out_folder_check "$out" "$tool"
  mkdir -p "$(dirname "$out")"
  stage=$(mktemp -d "$(dirname "$out")/.$(basename "$out").XXXXXX")
  trap 'rm -rf "$stage"' EXIT
  chmod "$(umask -S)" "$stage"
  "$@" "$stage"
  out_folder_entries "$stage" >"$stage/.written-by-$tool"
  # Looked at again: something may have been put there while the tool ran.
  out_folder_check "$out" "$tool"
  rm -rf "$out"
  mv "$stage" "$out"
  trap - EXIT
}
