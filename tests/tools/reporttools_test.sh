#!/usr/bin/env bash
# tools/print-reports and tools/dump-reports as a user runs them, the build they ask for being
# made already. Printing one pupil's reports for real: every PDF carries the creation date
# SOURCE_DATE_EPOCH gives (0 unless set) in any time zone, the reports a code opens hold the
# program folder's pictures, and the class sizes given replace both lists of sizes; sizes out of
# 1 to 99 and a date that is no time are refused with nothing written. With stand-ins for the
# programs: what each tool hands its program, --png's pictures, a folder named from where the
# user is (one whose name starts with "-" too, after "--"), and a folder of the user's refused
# before anything is built.
# Usage: reporttools_test.sh BUILD_DIR
set -u
build=$(realpath "$1")
checkout=$(realpath "$(dirname "$0")/../..")
. "$(dirname "$0")/scratch.sh"

# The tools beside a build step that only notes that it ran.
mkdir -p "$work/checkout/tools"
ln -s "$checkout/tools/print-reports" "$checkout/tools/dump-reports" "$checkout/tools/outfolder.sh" \
  "$work/checkout/tools/"
printf '#!/bin/sh\ntouch "%s/built"\n' "$work" >"$work/checkout/tools/build"
chmod +x "$work/checkout/tools/build"

# Runs TOOL with ARGS... on the build BUILD; its status, and its message in $work/message (or in
# the file MESSAGE names).
run_tool() {
  local tool=$1 with=$2
  shift 2
  BUILD_DIR=$with "$work/checkout/tools/$tool" "$@" >/dev/null 2>"${MESSAGE:-$work/message}"
}

# Refused, with nothing written: a class size out of range or no number, named after the sizes
# before it that were good (1 and 99 are), and a date that is no time.
for sizes in "1 0" "99 100" "7x"; do
  run_tool print-reports "$build" "$work/size" $sizes
  [ $? = 2 ] || fail "class sizes $sizes not refused"
  grep -q "1 to 99 pupils, not ${sizes##* }\$" "$work/message" || fail "class sizes $sizes: $(cat "$work/message")"
  [ ! -e "$work/size" ] || fail "written with class sizes $sizes"
done
for date in soon -1; do
  SOURCE_DATE_EPOCH=$date run_tool print-reports "$build" "$work/date" 1
  [ $? = 1 ] || fail "SOURCE_DATE_EPOCH=$date not refused"
  grep -q "SOURCE_DATE_EPOCH" "$work/message" || fail "no reason given for $date: $(cat "$work/message")"
  [ ! -e "$work/date" ] || fail "written with SOURCE_DATE_EPOCH=$date"
done

# One pupil, in UTC with a date given and five hours east of it with none.
(TZ=UTC SOURCE_DATE_EPOCH=1700000000 MESSAGE=$work/utc.message run_tool print-reports "$build" "$work/utc" 1) &
utc=$!
(unset SOURCE_DATE_EPOCH; TZ=YEKT-5 MESSAGE=$work/east.message run_tool print-reports "$build" "$work/east" 1) &
east=$!
wait $utc || fail "printing in UTC failed: $(cat "$work/utc.message")"
wait $east || fail "printing east of UTC failed: $(cat "$work/east.message")"
# The date in the form Qt writes for the zone, "Z" or "+hh'mm'".
for expected in "utc (D:20231114221320Z)" "east (D:19700101000000+00'00')"; do
  run=${expected%% *}
  # The sample classes, and the generated class and class file of the size given only.
  folders=$(ls "$work/$run" | grep -v '^sample-' | tr '\n' ' ')
  [ "$folders" = "file-1 generated-1 " ] || fail "$run: folders $folders"
  [ "$(find "$work/$run" -name '*.pdf' | wc -l)" -ge 10 ] || fail "$run: too few reports"
  while IFS= read -r -d '' pdf; do
    date=$(grep -a -o "/CreationDate ([^)]*)" "$pdf")
    [ "$date" = "/CreationDate ${expected#* }" ] || fail "$pdf: $date"
  done < <(find "$work/$run" -name '*.pdf' -print0)
done
# The reports a code opens hold the program folder's pictures.
while IFS= read -r -d '' pdf; do
  grep -a -q "/Subtype /Image" "$pdf" || fail "$pdf: no pictures"
done < <(find "$work/utc" -path '*/generated-1/*.pdf' -print0)

# Stand-ins that note what they are given (and the hash seed and date they are given with) and
# write one file: for print-reports a blank A4 page, which --png makes a picture of at 60 dpi,
# 496 × 702 pixels.
noting=$work/noting
mkdir -p "$noting/tests"
objects=("<</Type/Catalog/Pages 2 0 R>>" "<</Type/Pages/Kids[3 0 R]/Count 1>>"
  "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>")
pdf=$'%PDF-1.4\n'
offsets=()
for i in 0 1 2; do
  offsets+=("${#pdf}")
  pdf+="$((i + 1)) 0 obj ${objects[$i]} endobj"$'\n'
done
xref=${#pdf}
pdf+=$'xref\n0 4\n0000000000 65535 f \n'
for offset in "${offsets[@]}"; do pdf+=$(printf '%010d 00000 n ' "$offset")$'\n'; done
pdf+="trailer <</Size 4/Root 1 0 R>>"$'\nstartxref\n'"$xref"$'\n%%EOF\n'
printf '%s' "$pdf" >"$work/page.pdf"
# NAME INTO: INTO is the shell expression of the folder the program writes into.
stand_in() {
  printf '#!/bin/sh\necho "seed=$QT_HASH_SEED date=$SOURCE_DATE_EPOCH $*" >"%s"\n' "$work/noted"
  printf 'mkdir "%s/report" && cp "%s" "%s/report/page.pdf"\n' "$2" "$work/page.pdf" "$2"
} >"$noting/tests/$1"
stand_in talveria_print_reports '$2'
stand_in talveria_dump_reports '$3'
chmod +x "$noting/tests/"*

# TOOL OUT WHAT_IS_HANDED PICTURES ARGS...: OUT written, its marker the tool's, the stand-in
# handed WHAT_IS_HANDED (a pattern; the staged folder is $work/.OUT.XXXXXX) and PICTURES made.
expect_run() {
  local tool=$1 out=$2 handed=$3 pictures=$4
  shift 4
  (unset SOURCE_DATE_EPOCH QT_HASH_SEED; cd "$work" && run_tool "$tool" "$noting" "$@") ||
    { fail "$tool $*: $(cat "$work/message")"; return; }
  [[ "$(cat "$work/noted")" == $handed ]] || fail "$tool $*: the program was given $(cat "$work/noted")"
  [ -f "$work/$out/report/page.pdf" ] || fail "$tool $*: nothing written into $out"
  [ -f "$work/$out/.written-by-$tool" ] || fail "$tool $*: no marker of its own"
  local found
  found=$(cd "$work/$out" && find . -name '*.png')
  [ "$found" = "$pictures" ] || fail "$tool $*: pictures \"$found\", not \"$pictures\""
}
expect_run print-reports printed "seed=0 date=0 $noting $work/.printed.?????? 5 25" "" "$work/printed" 5 25
# Named from where the user is; no sizes: the program's own lists.
expect_run print-reports printed "seed=0 date=0 $noting $work/.printed.??????" "" printed
expect_run print-reports pictures "seed=0 date=0 $noting $work/.pictures.?????? 5" ./report/page-1.png \
  --png "$work/pictures" 5
size=$(od -An -tu1 -j16 -N8 "$work/pictures/report/page-1.png" | tr -s ' ')
[ "$size" = " 0 0 1 240 0 0 2 190" ] || fail "a picture of the width and height$size"
expect_run dump-reports dumped "*samples $noting $work/.dumped.??????" "" dumped
expect_run dump-reports -dumped "*samples $noting $work/.-dumped.??????" "" -- -dumped
expect_run print-reports -printed "seed=0 date=0 $noting $work/.-printed.?????? 08" "" -- -printed 08
run_tool dump-reports "$noting" "$work/dumped" more
[ $? = 2 ] && grep -q usage "$work/message" || fail "dump-reports with two folders: $(cat "$work/message")"

# A folder of the user's is refused before the build.
mkdir "$work/mine"
echo notes >"$work/mine/notes.txt"
for tool in print-reports dump-reports; do
  rm -f "$work/built"
  run_tool $tool "$noting" "$work/mine"
  [ $? = 2 ] || fail "$tool: a folder of the user's not refused"
  [ ! -e "$work/built" ] || fail "$tool: built before refusing a folder of the user's"
done

verdict
