#!/usr/bin/env bash
# The comparison tools' output folder (tools/outfolder.sh): written when new, empty or written
# by the same tool before; refused, and left as it was, when it holds anything else; a write that
# fails, or finds the folder changed when it ends, leaves the old folder as it was.
set -u
outfolder=$(realpath "$(dirname "$0")/../../tools/outfolder.sh")
. "$(dirname "$0")/scratch.sh"
umask 022

# Runs a writer into OUT as a tool does, in a shell of its own with the tools' options (set -eu):
# `write` (a report and a folder of pages) unless WRITER... is given. Its status; its message is
# in $work/message.
run() {
  local out=$1
  shift
  bash -eu -c '
    . "$1"
    out=$2
    shift 2
    write() { echo report >"$1/report.txt"; mkdir "$1/pages"; echo page >"$1/pages/1.txt"; }
    # Fails after writing a part.
    fail_halfway() { echo half >"$1/report.txt"; false; }
    # Writes while the user puts a file of their own into FOLDER.
    meddle() { echo notes >"$1/notes.txt"; write "$2"; }
    out_folder_write "$out" print-reports "${@:-write}"' _ "$outfolder" "$out" "$@" 2>"$work/message"
}

# Every path below $work with its contents, to see that nothing changed.
snapshot() { (cd "$work" && find . -path ./message -prune -o -print | sort | xargs -d '\n' md5sum 2>/dev/null); }

# Written when the folder is new, empty (its parent made as needed), or the same tool's, with the
# permissions the user's umask gives a new folder.
for out in "$work/new/deeper" "$work/empty"; do
  mkdir -p "$work/empty"
  run "$out" || fail "refused $out: $(cat "$work/message")"
  [ "$(cat "$out/report.txt" 2>/dev/null)" = report ] || fail "nothing written into $out"
  [ "$(stat -c %a "$out")" = 755 ] || fail "$out has the permissions $(stat -c %a "$out"), not 755"
done
echo old >"$work/empty/report.txt"
run "$work/empty" || fail "refused its own folder: $(cat "$work/message")"
[ "$(cat "$work/empty/report.txt")" = report ] || fail "its own folder not written anew"

# Refused, and left whole: files of the user's (alone, or beside the tool's, deep in it), another
# tool's folder, the tool's own folder with another tool's marker in it, a file, a link or a link
# to nowhere where the folder should be. The message names one file, as the folder holds it.
mkdir -p "$work/mine/old"
echo notes >"$work/mine/notes.txt"
echo notes >"$work/mine/old/notes.txt"
cp -r "$work/empty" "$work/added"
echo notes >"$work/added/pages/notes.txt"
cp -r "$work/empty" "$work/other"
mv "$work/other/.written-by-print-reports" "$work/other/.written-by-dump-reports"
cp -r "$work/empty" "$work/both"
cp "$work/other/.written-by-dump-reports" "$work/both/"
echo notes >"$work/file"
ln -s "$work/empty" "$work/link"
ln -s "$work/nowhere" "$work/dangling"
for out in "$work/mine" "$work/added" "$work/other" "$work/both" "$work/file" "$work/link" "$work/dangling"; do
  before=$(snapshot)
  if run "$out"; then fail "wrote into $out"; continue; fi
  grep -q "nothing written" "$work/message" || fail "no reason given for $out: $(cat "$work/message")"
  [ "$(wc -l <"$work/message")" = 1 ] || fail "more than one line for $out: $(cat "$work/message")"
  [ "$before" = "$(snapshot)" ] || fail "$out was changed"
done
run "$work/added"
grep -q "such as pages/notes.txt;" "$work/message" || fail "the foreign file is not named: $(cat "$work/message")"

# A write that fails, or that finds a file of the user's put into the folder while it ran, leaves
# the folder as it was, and the user's file in it.
before=$(snapshot)
run "$work/empty" fail_halfway && fail "a failed write succeeded"
[ "$before" = "$(snapshot)" ] || fail "a failed write changed the folder"
run "$work/empty" meddle "$work/empty" && fail "wrote over a file put in while it ran"
grep -q "such as notes.txt;" "$work/message" || fail "the file put in is not named: $(cat "$work/message")"
[ "$(cat "$work/empty/report.txt" 2>/dev/null)" = report ] || fail "the folder written over while it ran"
[ -f "$work/empty/notes.txt" ] || fail "the file put in while it ran was lost"

# Nothing of the staged writes is left beside the folders.
leftover=$(find "$work" -mindepth 1 -name '.*' ! -name '.written-by-*')
[ -z "$leftover" ] || fail "scratch folders left: $leftover"

verdict
