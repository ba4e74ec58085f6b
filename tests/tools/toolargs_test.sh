#!/usr/bin/env bash
# Every tool's arguments. -h and --help print the tool's usage and do nothing else; an option it
# does not take, a folder named with a leading "-" (unless after "--"), an argument where it takes
# none and one too many are refused with a reason and the usage, exit 2, before anything is
# installed, built, served or drawn; what it does take goes on where it went. The tools run from a
# scratch checkout of links, with stand-ins on PATH for the programs that install, build, serve and
# draw, each noting that it ran. tools/check-page-feet runs the given build's checker: a missing
# path, folders without a PDF and a folder it can't read are refused, never taken for clean.
# Usage: toolargs_test.sh BUILD_DIR
set -u
build=$(realpath "$1")
checkout=$(realpath "$(dirname "$0")/../..")
. "$(dirname "$0")/scratch.sh"
unset BUILD_DIR TARGETS BENCH_BUILD_DIR VIDEO_DIR

# Every tool, as a link in the scratch checkout.
tools=()
mkdir -p "$work/checkout/tools" "$work/cwd" "$work/bin" "$work/fonts"
for file in "$checkout"/tools/*; do
  ln -s "$file" "$work/checkout/tools/"
  [ -f "$file" ] && [ -x "$file" ] && tools+=("$(basename "$file")")
done

# The stand-ins. dpkg-query finds every package installed; python3 runs for real only the splash
# picture and a pattern's check, and notes the rest (the sample server, the layer check, the
# benchmarks).
python=$(command -v python3)
cat >"$work/bin/stand-in" <<EOF
#!/bin/sh
name=\$(basename "\$0")
case \$name:\$1 in
  python3:*/make-splash-picture | python3:-c) exec "$python" "\$@" ;;
esac
echo "\$name \$*" >>"$work/ran"
[ "\$name" != dpkg-query ] || printf 'install ok installed'
EOF
chmod +x "$work/bin/stand-in"
for name in cmake ctest dpkg-query apt-get sudo python3 espeak-ng sox magick convert valgrind; do
  ln -s stand-in "$work/bin/$name"
done
touch "$work/fonts/DejaVuSans.ttf" "$work/fonts/DejaVuSans-Bold.ttf"
export PATH="$work/bin:$PATH" FONT_DIR="$work/fonts"

# Runs TOOL ARGS... from $work/cwd: its status; its output in $work/out and $work/err, what the
# stand-ins noted in $work/ran.
run_tool() {
  local tool=$1
  shift
  rm -f "$work/ran"
  (cd "$work/cwd" && timeout 120 "$work/checkout/tools/$tool" "$@") >"$work/out" 2>"$work/err" </dev/null
}
# Every path of the scratch checkout and the folder the tools run from, to see that nothing changed.
snapshot() { find "$work/checkout" "$work/cwd" -printf '%p %s\n' | sort; }
ran() { [ -s "$work/ran" ] && echo "; ran: $(head -n 3 "$work/ran" | tr '\n' ';')"; }

# The usage, on stdout, with nothing else done. The usage on stderr must read the same.
declare -A usage
for tool in "${tools[@]}"; do
  for help in -h --help "--help --no-such-option"; do
    before=$(snapshot)
    read -ra args <<<"$help"
    run_tool "$tool" "${args[@]}"
    status=$?
    first=$(head -n 1 "$work/out")
    [ $status = 0 ] || fail "$tool $help: exit $status: $(cat "$work/err")"
    [[ $first == "usage: tools/$tool" || $first == "usage: tools/$tool "* ]] || fail "$tool $help printed \"$first\""
    [ ! -s "$work/err" ] || fail "$tool $help: $(cat "$work/err")"
    [ ! -s "$work/ran" ] && [ "$before" = "$(snapshot)" ] || fail "$tool $help did more than print$(ran)"
    usage[$tool]=$(cat "$work/out")
  done
done
# Among what the tool takes.
run_tool print-reports out 5 --help && [ "$(cat "$work/out")" = "${usage[print-reports]}" ] ||
  fail "print-reports out 5 --help: $(cat "$work/err")"

# TOOL|ARGS|REASON: refused with exit 2, the reason's line naming REASON, then the usage; nothing
# run, nothing written. "-x" is a folder's name to the tools that take one.
refused=()
for tool in "${tools[@]}"; do
  refused+=("$tool|--no-such-option|unknown option --no-such-option" "$tool|-x|unknown option -x")
done
refused+=(
  "build|extra|unexpected argument extra" "build|-D|unknown option -D"
  "build|-U X|unknown option -U" "build|-DX=1 -- -DY=1|unexpected argument -DY=1"
  "check-layers|extra|unexpected argument extra" "run|extra|unexpected argument extra"
  "sanitize|extra|unexpected argument extra" "serve-samples|extra|unexpected argument extra"
  "test|extra|unexpected argument extra"
  "install-deps|some|no package set some" "install-deps|run all|unexpected argument all"
  "install-deps|--run|unknown option --run"
  "bench|print/.* more|unexpected argument more" "bench|print/(|not a regular expression: print/("
  "bench|--instructions=yes|unknown option --instructions=yes"
  "dump-reports||missing OUT" "dump-reports|out more|unexpected argument more"
  "dump-reports|out -x|unknown option -x" "dump-reports|--|missing OUT"
  "print-reports||missing OUT" "print-reports|--png|missing OUT" "print-reports|out 0|not 0"
  "print-reports|out 5 100|not 100" "print-reports|out 7x|not 7x" "print-reports|out 5.0|not 5.0"
  "print-reports|out -1|unknown option -1" "print-reports|--png=yes out|unknown option --png=yes"
  "check-page-feet||missing PDF_OR_FOLDER" "check-page-feet|out -x|unknown option -x"
  "make-narration|a b|unexpected argument b" "make-report-pictures|a b|unexpected argument b"
  "make-show-pictures|a b|unexpected argument b" "make-splash-picture|a b|unexpected argument b"
  "make-splash-picture|a -- b|unexpected argument b"
)
for row in "${refused[@]}"; do
  IFS='|' read -r tool words reason <<<"$row"
  read -ra args <<<"$words"
  before=$(snapshot)
  run_tool "$tool" "${args[@]}"
  status=$?
  what="$tool $words"
  [ $status = 2 ] || fail "$what: exit $status, not 2$(ran)"
  [[ $(head -n 1 "$work/err") == "$tool: "*"$reason"* ]] || fail "$what: the reason is \"$(head -n 1 "$work/err")\""
  [ "$(tail -n +2 "$work/err")" = "${usage[$tool]:-}" ] || fail "$what: no usage after the reason: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$what printed $(cat "$work/out")"
  [ ! -s "$work/ran" ] && [ "$before" = "$(snapshot)" ] || fail "$what did more than refuse$(ran)"
done

# TOOL|ARGS|NOTED|NEVER|MADE: taken, as .ci/run and the tools themselves give them: a stand-in
# notes a line matching NOTED (an extended pattern) and none matching NEVER, and MADE (below the
# folder the tool runs from) is written.
taken=(
  "build||^cmake --build build$"
  "build|-DTALVERIA_SERVER_URL=http://host:1 -DX=1|^cmake -S \. -B build .*-DTALVERIA_SERVER_URL=http://host:1 -DX=1 *$"
  "install-deps||^dpkg-query .* clang$"
  "install-deps|all|^dpkg-query .* clang$"
  "install-deps|run|^dpkg-query .* qt6-base-dev$| clang$"
  "check-layers||^python3 -$"
  "test||^cmake --build build$"
  "test|--|^cmake --build build$"
  "sanitize||^cmake -S \. -B build-sanitize .*-DTALVERIA_SANITIZE=ON -DTALVERIA_BUILD_FUZZ=ON *$"
  "serve-samples||^python3 -m http.server --bind 127.0.0.1 8017 --directory samples$"
  "run||^python3 -m http.server"
  "bench||^python3 bench/runbench.py build-bench$"
  "bench|print/.* --instructions|^python3 bench/runbench.py build-bench print/\.\* --instructions$"
  "bench|--instructions -- -x|^python3 bench/runbench.py build-bench -x --instructions$"
  "make-narration|-- -x|^espeak-ng -v ru||-x"
  "make-report-pictures|-- -x|^magick .*/-x/CoverPup.jpg$||-x"
  "make-show-pictures|./-x|^magick .*/-x/ZEV_ROD.jpg$|^python3 -|-x"
  "make-splash-picture|-- -x|||-x/titl.png"
)
for row in "${taken[@]}"; do
  IFS='|' read -r tool words noted never made <<<"$row"
  read -ra args <<<"$words"
  rm -rf "$work/cwd"
  mkdir "$work/cwd"
  run_tool "$tool" "${args[@]}"
  what="$tool $words"
  [ -z "$noted" ] || grep -Eq -- "$noted" "$work/ran" 2>/dev/null || fail "$what: nothing like $noted ran: $(cat "$work/err")$(ran)"
  [ -z "$never" ] || ! grep -Eq -- "$never" "$work/ran" || fail "$what: ran $(grep -E -- "$never" "$work/ran" | head -n 1)"
  [ -z "$made" ] || [ -e "$work/cwd/$made" ] || fail "$what: $made not written: $(cat "$work/err")"
done

# The checker of the given build behind tools/check-page-feet, with a PDF of one blank page and
# folders with no PDF in them.
checker=$build/tests/talveria_check_page_feet
[ -x "$checker" ] || fail "no $checker"
pdfs=$work/cwd/-pdfs
rm -rf "$work/cwd"
mkdir -p "$pdfs/deeper" "$work/cwd/empty" "$work/cwd/notes" "$work/cwd/locked/sub"
printf '%%%%MediaBox 0 0 595 842\n' >"$work/page.txt"
mutool create -o "$pdfs/deeper/blank.pdf" "$work/page.txt" || fail "no PDF made"
echo notes >"$work/cwd/notes/notes.txt"
touch "$work/cwd/locked/sub/hidden.pdf"

# ARGS|STATUS|SAID|BUILT: the status, a line of what it says (on stdout or stderr) and whether it
# built first; a path is looked at before the build.
feet=(
  "missing|2|^check-page-feet: no such file or folder: missing$|no"
  "empty missing|2|^check-page-feet: no such file or folder: missing$|no"
  "empty|2|^check-page-feet: no PDF found in .*/empty$|yes"
  "empty notes|2|^check-page-feet: no PDF found in .*/empty .*/notes$|yes"
  "notes/notes.txt|2|^check-page-feet: mutool cannot read .*/notes/notes.txt$|yes"
  "-- -pdfs|0|^1 files, 0 headings at a page's foot$|yes"
  "./-pdfs empty|0|^1 files, 0 headings at a page's foot$|yes"
)
for row in "${feet[@]}"; do
  IFS='|' read -r words expected said built <<<"$row"
  read -ra args <<<"$words"
  BUILD_DIR=$build run_tool check-page-feet "${args[@]}"
  status=$?
  what="check-page-feet $words"
  [ $status = "$expected" ] || fail "$what: exit $status, not $expected: $(cat "$work/err")"
  grep -Eq -- "$said" "$work/out" "$work/err" || fail "$what said: $(cat "$work/out" "$work/err")"
  did=no
  ! grep -q "^cmake --build" "$work/ran" 2>/dev/null || did=yes
  [ $did = "$built" ] || fail "$what: built: $did"
done

# PROGRAM|ARGS|SAID: the checker by itself, given paths the script has not looked at, refuses
# them as the script does, and both refuse what they may not read (as another user where the test
# runs as the superuser, who reads anything; left out where it can't be another).
as_other=()
if [ "$(id -u)" = 0 ] && setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
  as_other=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod a+rx "$work"
fi
chmod 000 "$work/cwd/locked/sub"
direct=(
  "$checker|missing|no such file or folder: missing"
  "$checker|empty notes|no PDF found in empty notes"
  "$checker|locked|cannot read locked/sub: Permission denied"
  "$work/checkout/tools/check-page-feet|empty locked/sub|cannot read locked/sub"
)
for row in "${direct[@]}"; do
  IFS='|' read -r program words said <<<"$row"
  read -ra args <<<"$words"
  [[ $words != *locked* ]] || [ "$(id -u)" != 0 ] || [ ${#as_other[@]} -gt 0 ] || continue
  rm -f "$work/ran"
  (cd "$work/cwd" && "${as_other[@]}" "$program" "${args[@]}") >"$work/out" 2>"$work/err"
  status=$?
  what="$(basename "$program") $words"
  [ $status = 2 ] || fail "$what: exit $status, not 2: $(cat "$work/err")"
  grep -qxF "check-page-feet: $said" "$work/err" || fail "$what said: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$what printed $(cat "$work/out")"
  [ ! -e "$work/ran" ] || fail "$what built$(ran)"
done
chmod 755 "$work/cwd/locked/sub"

verdict
