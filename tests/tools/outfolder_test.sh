#!/usr/bin/env bash
# The comparison tools' output folder (tools/outfolder.sh): written when new, empty or written
# by the same tool before; refused, and left as it was, when it holds anything else.
set -u
. "$(dirname "$0")/../../tools/outfolder.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }

# A tool that writes a report and a folder of pages.
write() { echo report >"$1/report.txt"; mkdir "$1/pages"; echo page >"$1/pages/1.txt"; }
# Runs the writer into OUT in a shell of its own (a refusal exits); its status and message.
run() { (out_folder_write "$1" print-reports write) 2>"$work/message"; }

# Written when the folder is new, empty (its parent made as needed), or the same tool's.
for out in "$work/new/deeper" "$work/empty"; do
  mkdir -p "$work/empty"
  run "$out" || fail "refused $out: $(cat "$work/message")"
  [ "$(cat "$out/report.txt" 2>/dev/null)" = report ] || fail "nothing written into $out"
done
echo old >"$work/empty/report.txt"
run "$work/empty" || fail "refused its own folder: $(cat "$work/message")"
[ "$(cat "$work/empty/report.txt")" = report ] || fail "its own folder not written anew"
[ -z "$(find "$work" -maxdepth 1 -name '.*.*')" ] || fail "a scratch folder was left beside"

# Refused, and left whole: a file of the user's beside the tool's, deep in it or alone, another
# tool's folder, a file or a link where the folder should be.
mkdir -p "$work/mine"
echo notes >"$work/mine/notes.txt"
cp -r "$work/empty" "$work/added"
echo notes >"$work/added/pages/notes.txt"
cp -r "$work/empty" "$work/other"
mv "$work/other/.written-by-print-reports" "$work/other/.written-by-dump-reports"
echo notes >"$work/file"
ln -s "$work/empty" "$work/link"
for out in "$work/mine" "$work/added" "$work/other" "$work/file" "$work/link"; do
  before=$(cd "$work" && find . -path ./message -prune -o -print | sort | xargs -d '\n' md5sum 2>/dev/null)
  if run "$out"; then fail "wrote into $out"; continue; fi
  grep -q "nothing written" "$work/message" || fail "no reason given for $out: $(cat "$work/message")"
  after=$(cd "$work" && find . -path ./message -prune -o -print | sort | xargs -d '\n' md5sum 2>/dev/null)
  [ "$before" = "$after" ] || fail "$out was changed"
done
grep -q "pages/notes.txt" <(run "$work/added" 2>&1; cat "$work/message") || fail "the foreign file is not named"

[ $failed = 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }
