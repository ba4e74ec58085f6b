#!/usr/bin/env bash
# Every tool's arguments. -h and --help print the tool's header comment (its usage line, a blank
# line, the rest of the header) and do nothing else; an option it does not take, a folder named
# with a leading "-" (unless after "--"), an argument where it takes none and one too many are
# refused with a reason and the usage line alone, exit 2, before anything is installed, built,
# served or drawn; what it does take goes on where it went, in the build folder BUILD_DIR names
# where the tool builds, and a media maker that fails leaves nothing new behind. The tools run from
# a scratch checkout of links, with stand-ins on PATH for the programs that install, build, serve
# and draw, each noting that it ran. tools/check-page-feet runs the given build's checker: a
# missing path, folders without a PDF and a folder it can't read are refused before the build,
# never taken for clean.
# Starting a process is the dear part here: the checks start few of their own (a shell builtin
# where one does), and one bound for the whole test ends a tool that hangs.
# Usage: toolargs_test.sh BUILD_DIR
set -u
# Its process group, every tool in it, ended after ten minutes.
[ -n "${TOOLARGS_BOUNDED:-}" ] || TOOLARGS_BOUNDED=1 exec timeout 600 bash "$0" "$@"
build=$(realpath "$1")
checkout=$(realpath "$(dirname "$0")/../..")
. "$(dirname "$0")/scratch.sh"
unset BUILD_DIR TARGETS BENCH_BUILD_DIR VIDEO_DIR STAND_IN_FAILS STAND_IN_SERVES

# Every tool, as a link in the scratch checkout.
tools=()
mkdir -p "$work/checkout/tools" "$work/cwd" "$work/bin" "$work/fonts"
ln -s "$checkout"/tools/* "$work/checkout/tools/"
for file in "$checkout"/tools/*; do
  [ -f "$file" ] && [ -x "$file" ] && tools+=("${file##*/}")
done

# The stand-ins. dpkg-query finds every package it is asked about installed; cmake makes the
# build folder it is given; sox writes its output (the last .wav); python3 runs for real only the
# splash picture and a pattern's check, and notes the rest (the sample server, the layer check,
# the benchmarks); ctest notes where it ran. STAND_IN_FAILS names a stand-in that fails,
# STAND_IN_SERVES makes the sample server answer and stay until it is ended. The real python is
# run as itself, not through a version manager's shim.
python=$(python3 -c 'import sys; print(sys.executable)')
IFS= read -rd '' stand_in <<EOF
#!/bin/sh
name=\${0##*/}
case \$name:\$1 in
  python3:*/make-splash-picture | python3:-c) exec "$python" "\$@" ;;
esac
printf "%s\\n" "\$name \$*" >>"$work/ran"
[ "\$name" != "\${STAND_IN_FAILS:-}" ] || exit 1
case \$name in
  dpkg-query) for p; do case \$p in -*) ;; *) echo "\$p install ok installed" ;; esac; done ;;
  cmake) while [ \$# -gt 0 ]; do [ "\$1" != -B ] || mkdir -p "\$2"; shift; done ;;
  sox) for a; do case \$a in *.wav) out=\$a ;; esac; done; : >"\$out" ;;
  ctest) echo "ctest ran in \$PWD" >>"$work/ran" ;;
  python3) [ "\$1 \${STAND_IN_SERVES:-}" != "-m 1" ] || { echo "Serving HTTP on 127.0.0.1 port 8017"; exec sleep 600; } ;;
esac
EOF
for name in cmake ctest dpkg-query apt-get sudo python3 espeak-ng sox magick convert valgrind talveria; do
  printf '%s' "$stand_in" >"$work/bin/$name"
done
chmod +x "$work/bin/"*
: >"$work/fonts/DejaVuSans.ttf"
: >"$work/fonts/DejaVuSans-Bold.ttf"
export PATH="$work/bin:$PATH" FONT_DIR="$work/fonts"

# FILE's text into the variable NAME, without a process.
slurp() { IFS= read -rd '' "$1" <"$2" || true; }

# Runs TOOL ARGS... from $work/cwd (the tests stay there): its status; its output in $work/out and
# $work/err, what the stand-ins noted in $work/ran.
cd "$work/cwd" || exit 1
run_tool() {
  local tool=$1
  shift
  : >"$work/ran"
  running="$tool $*"
  "$work/checkout/tools/$tool" "$@" >"$work/out" 2>"$work/err" </dev/null
}
trap 'echo "FAILED: ended while running tools/$running"; exit 1' TERM
# Whether nothing of the scratch checkout and the folder the tools run from changed since
# `unchanged_from_here`, which dates their folders back to 1970: whatever a tool writes, removes
# or renames in one dates it anew (they hold no folder but tools/, and it only links).
folders=("$work/checkout" "$work/checkout/tools" "$work/cwd")
unchanged_from_here() { touch -d @0 "${folders[@]}" && touch -d @1 "$work/stamp"; }
unchanged() {
  local folder
  for folder in "${folders[@]}"; do [ ! "$folder" -nt "$work/stamp" ] || return 1; done
}
ran() { [ -s "$work/ran" ] && { slurp noted "$work/ran"; echo "; ran: ${noted//$'\n'/;}"; }; }

# What help prints: the header comment after the "#!" line (a Python tool's docstring), "# "
# taken off, the "Usage:" line first as "usage: ...", then a blank line and the rest, blank lines
# at its end left out.
expected_help() {
  awk 'NR == 1 && /^#!/ { next }
       /^"""/ { if (doc++) exit; sub(/^"""/, ""); if ($0 == "") next }
       !doc && !/^#/ { exit }
       { sub(/^# ?/, "") }
       /^Usage:/ { sub(/^Usage: */, "usage: "); usage = usage $0 "\n"; next }
       { text = text $0 "\n"; if ($0 != "") kept = text }
       END { printf "%s\n%s", usage, kept }' "$1"
}

# The help, on stdout, with nothing else done; the first lines of it, up to the blank line, are
# the usage, which every refusal prints after its reason.
declare -A usage
unchanged_from_here
for tool in "${tools[@]}"; do
  slurp expected <(expected_help "$checkout/tools/$tool")
  usage[$tool]=${expected%%$'\n\n'*}
  [[ ${usage[$tool]} == "usage: tools/$tool" || ${usage[$tool]} == "usage: tools/$tool "* ]] ||
    fail "$tool: its header has no usage line"
  [[ $expected == *$'\n\n'?* ]] || fail "$tool: its header says nothing but the usage"
  for help in -h --help "--help --no-such-option"; do
    read -ra args <<<"$help"
    run_tool "$tool" "${args[@]}"
    status=$?
    slurp out "$work/out"
    [ $status = 0 ] || fail "$tool $help: exit $status: $(<"$work/err")"
    [ "$out" = "$expected" ] || fail "$tool $help printed \"$out\", not its header \"$expected\""
    [ ! -s "$work/err" ] || fail "$tool $help: $(<"$work/err")"
    [ ! -s "$work/ran" ] && unchanged || fail "$tool $help did more than print$(ran)"
  done
done
# Among what the tool takes.
run_tool print-reports out 5 --help && [ "$(<"$work/out")" = "$(expected_help "$checkout/tools/print-reports")" ] ||
  fail "print-reports out 5 --help: $(<"$work/err")"
# TOOL|TEXT: a line the help holds, as the header says it.
says=(
  "install-deps|  tools/install-deps run   building and running the program (tools/run);"
  "install-deps|  tools/install-deps all   also the tests, the benchmarks and the sanitizer and fuzz run (tools/test,"
  "run|Installs what building and running need (not the sanitizer toolchain), starts the sample class"
  "test|next), builds and runs every test. BUILD_DIR chooses another build folder than build/ (a relative"
  "make-splash-picture|Draws the splash window's picture (163 x 302): a column chart rising over a blue ground."
)
for row in "${says[@]}"; do
  IFS='|' read -r tool text <<<"$row"
  run_tool "$tool" --help
  mapfile -t lines <"$work/out"
  printf '%s\n' "${lines[@]:2}" | grep -qxF -- "$text" || fail "$tool --help does not say \"$text\""
done

# TOOL|ARGS|REASON: refused with exit 2, the reason's line naming REASON, then the usage line
# alone; nothing run, nothing written. "-x" is a folder's name to the tools that take one.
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
  run_tool "$tool" "${args[@]}"
  status=$?
  what="$tool $words"
  slurp err "$work/err"
  [ $status = 2 ] || fail "$what: exit $status, not 2$(ran)"
  [[ ${err%%$'\n'*} == "$tool: "*"$reason"* ]] || fail "$what: the reason is \"${err%%$'\n'*}\""
  [ "${err#*$'\n'}" = "${usage[$tool]:-}"$'\n' ] || fail "$what: not the usage alone after the reason: $err"
  [ ! -s "$work/out" ] || fail "$what printed $(<"$work/out")"
  [ ! -s "$work/ran" ] && unchanged || fail "$what did more than refuse$(ran)"
done

# TOOL|ARGS|ENV|STATUS|NOTED|NEVER|MADE: taken, as .ci/run and the tools themselves give them, with
# the variables ENV sets: the tool ends with STATUS (unless empty), a stand-in notes a line matching
# NOTED (an extended pattern) and none matching NEVER, and each path of MADE (from the folder the
# tool runs from, or absolute) is written; one after "!" is not. BUILD_DIR names the build folder
# of every tool that builds, and of tools/test and tools/run where they run what was built (the
# folder $work/made holds a program stand-in); the benchmarks' folder is BENCH_BUILD_DIR's alone.
mkdir -p "$work/made"
ln -s "$work/bin/talveria" "$work/made/talveria"
taken=(
  "build||||^cmake --build build$"
  "build|-DTALVERIA_SERVER_URL=http://host:1 -DX=1|||^cmake -S \. -B build .*-DTALVERIA_SERVER_URL=http://host:1 -DX=1 *$"
  "build||BUILD_DIR=$work/made|0|^cmake --build $work/made$"
  "install-deps|||0|^dpkg-query .* clang "
  "install-deps|all||0|^dpkg-query .* clang "
  "install-deps|run||0|^dpkg-query .* qt6-base-dev | clang( .*)?$"
  "check-layers||||^python3 -$"
  "test|||0|^ctest ran in $work/checkout/build$"
  "test|--||0|^ctest ran in $work/checkout/build$"
  "test||BUILD_DIR=$work/made|0|^ctest ran in $work/made$|^cmake .*build$"
  "sanitize||||^cmake -S \. -B build-sanitize .*-DTALVERIA_SANITIZE=ON -DTALVERIA_BUILD_FUZZ=ON *$"
  "sanitize||BUILD_DIR=$work/made||^cmake -S \. -B $work/made .*-DTALVERIA_SANITIZE=ON"
  "serve-samples||||^python3 -m http.server --bind 127.0.0.1 8017 --directory samples$"
  "run||STAND_IN_SERVES=1 BUILD_DIR=$work/made|0|^talveria $|^cmake .*build$|$work/made/serve-samples.log"
  "bench||||^python3 bench/runbench.py build-bench$"
  "bench||BUILD_DIR=$work/made BENCH_BUILD_DIR=$work/bench||^python3 bench/runbench.py $work/bench$|made"
  "bench|print/.* --instructions|||^python3 bench/runbench.py build-bench print/\.\* --instructions$"
  "bench|--instructions -- -x|||^python3 bench/runbench.py build-bench -x --instructions$"
  "make-narration|-- -x||0|^espeak-ng -v ru||-x/106 0_20.wav"
  "make-narration|new/sound|STAND_IN_FAILS=sox|1|^sox ||!new"
  "make-narration|new/sound|STAND_IN_FAILS=espeak-ng|1|^espeak-ng ||!new"
  "make-report-pictures|-- -x|STAND_IN_FAILS=magick|1|^magick .*/-x/CoverPup.jpg$||-x"
  "make-show-pictures|./-x|||^magick .*/-x/ZEV_ROD.jpg$|^python3 -|-x"
  "make-splash-picture|-- -x||0|||-x/titl.png"
)
# Each in a new folder of its own.
rows=("${!taken[@]}")
mkdir "${rows[@]/#/$work/cwd}"
for i in "${rows[@]}"; do
  IFS='|' read -r tool words env expected noted never made <<<"${taken[$i]}"
  read -ra args <<<"$words"
  read -ra env <<<"$env"
  cd "$work/cwd$i" || exit 1
  (for set in "${env[@]}"; do export "${set?}"; done; run_tool "$tool" "${args[@]}")
  status=$?
  what="$tool $words${env:+ with ${env[*]}}"
  mapfile -t lines <"$work/ran"
  [ -z "$expected" ] || [ $status = "$expected" ] || fail "$what: exit $status, not $expected: $(<"$work/err")$(ran)"
  found=no
  for line in "${lines[@]}"; do
    [[ -z $noted || ! $line =~ $noted ]] || found=yes
    [[ -z $never || ! $line =~ $never ]] || fail "$what: ran $line"
  done
  [ -z "$noted" ] || [ $found = yes ] || fail "$what: nothing like $noted ran: $(<"$work/err")$(ran)"
  if [[ $made == !* ]]; then
    [ ! -e "${made#!}" ] || fail "$what left ${made#!} behind"
  else
    [ -z "$made" ] || [ -e "$made" ] || fail "$what: $made not written: $(<"$work/err")"
  fi
done
cd "$work/cwd" || exit 1

# The checker of the given build behind tools/check-page-feet, with a PDF of one blank page and
# folders with no PDF in them.
checker=$build/tests/talveria_check_page_feet
[ -x "$checker" ] || fail "no $checker"
pdfs=$work/cwd/-pdfs
mkdir -p "$pdfs/deeper" "$work/cwd/empty" "$work/cwd/notes" "$work/cwd/locked/sub"
printf '%%%%MediaBox 0 0 595 842\n' >"$work/page.txt"
mutool create -o "$pdfs/deeper/blank.pdf" "$work/page.txt" || fail "no PDF made"
echo notes >"$work/cwd/notes/notes.txt"
touch "$work/cwd/locked/sub/hidden.pdf"

# ARGS|STATUS|SAID|BUILT: the status, a line of what it says (on stdout or stderr) and whether it
# built first; a path is looked at before the build, and only a PDF to read is built for.
feet=(
  "missing|2|^check-page-feet: no such file or folder: missing$|no"
  "empty missing|2|^check-page-feet: no such file or folder: missing$|no"
  "empty|2|^check-page-feet: no PDF found in empty$|no"
  "empty notes|2|^check-page-feet: no PDF found in empty notes$|no"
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
  [ $status = "$expected" ] || fail "$what: exit $status, not $expected: $(<"$work/err")"
  grep -Eq -- "$said" "$work/out" "$work/err" || fail "$what said: $(cat "$work/out" "$work/err")"
  did=no
  ! grep -q "^cmake --build" "$work/ran" 2>/dev/null || did=yes
  [ $did = "$built" ] || fail "$what: built: $did"
done

# PROGRAM|ARGS|SAID: the checker by itself, given paths the script has not looked at, refuses
# them as the script does, and both refuse what they may not read, the script before it builds
# (as another user where the test runs as the superuser, who reads anything; left out where it
# can't be another).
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
  "$work/checkout/tools/check-page-feet|locked|cannot read locked/sub"
)
for row in "${direct[@]}"; do
  IFS='|' read -r program words said <<<"$row"
  read -ra args <<<"$words"
  [[ $words != *locked* ]] || [ "$(id -u)" != 0 ] || [ ${#as_other[@]} -gt 0 ] || continue
  : >"$work/ran"
  "${as_other[@]}" "$program" "${args[@]}" >"$work/out" 2>"$work/err"
  status=$?
  what="${program##*/} $words"
  [ $status = 2 ] || fail "$what: exit $status, not 2: $(<"$work/err")"
  grep -qxF "check-page-feet: $said" "$work/err" || fail "$what said: $(<"$work/err")"
  [ ! -s "$work/out" ] || fail "$what printed $(<"$work/out")"
  [ ! -s "$work/ran" ] || fail "$what built$(ran)"
done
chmod 755 "$work/cwd/locked/sub"

verdict
