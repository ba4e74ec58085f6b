# shellcheck shell=bash
# What the tools' tests share (sourced): a scratch folder, $work, removed when the test ends;
# fail, which notes a failure and goes on; and verdict, the last line, which says how it went.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }
verdict() { [ $failed = 0 ] && echo "1 passed, 0 failed" || { echo "0 passed, 1 failed"; exit 1; }; }
