#!/usr/bin/env bash
# tools/sanitize and LeakSanitizer's own crash at a test program's exit: a run whose only failures
# are passing test programs whose leak scan crashed ("Tracer caught signal", "LeakSanitizer has
# encountered a fatal error") runs those tests once more, and that run decides; a test that failed,
# leaked or crashed otherwise is never run again. tools/sanitize runs from a scratch checkout of
# links with stand-ins for the installer, CMake, ctest and the fuzz programs; the stand-in ctest
# plays a scripted first run and notes each run's arguments.
# Usage: sanitizercrash_test.sh
set -u
checkout=$(realpath "$(dirname "$0")/../..")
. "$(dirname "$0")/scratch.sh"
unset BUILD_DIR CTEST_PARALLEL_LEVEL

mkdir -p "$work/checkout/tools" "$work/bin" "$work/build/fuzz"
ln -s "$checkout"/tools/* "$work/checkout/tools/"
ln -s "$checkout/fuzz" "$checkout/samples" "$work/checkout/"
for name in dpkg-query apt-get sudo cmake; do
  printf '#!/bin/sh\n[ "${0##*/}" != dpkg-query ] || for p; do echo "$p install ok installed"; done\n' >"$work/bin/$name"
done
# The fuzz programs pass at once.
for name in talveria_fuzz_seeds $(cd "$checkout/fuzz" && ls fuzz_*.cpp | sed 's/\.cpp$//'); do
  printf '#!/bin/sh\nexit 0\n' >"$work/build/fuzz/$name"
done
# ctest: notes its arguments; the first run of the main set (the one with -E) writes $work/first as
# its JUnit file and fails, every other run passes with an empty file; a run with -R of a name
# in $work/fails fails again.
cat >"$work/bin/ctest" <<EOF
#!/bin/bash
echo "\$*" >>"$work/runs"
junit=""
prev=""
for a; do [ "\$prev" != --output-junit ] || junit=\$a; prev=\$a; done
if [[ " \$* " == *" -E "* ]] && [ ! -e "$work/first-done" ]; then
  : >"$work/first-done"
  cp "$work/first" "\$junit"
  exit 8
fi
[ -z "\$junit" ] || echo '<testsuite></testsuite>' >"\$junit"
[ -s "$work/fails" ] && [[ "\$*" == *"\$(cat "$work/fails")"* ]] && exit 8
exit 0
EOF
chmod +x "$work/bin/"* "$work/build/fuzz/"*
export PATH="$work/bin:$PATH"

passing_run='[==========] 2 tests from 2 test suites ran.
[  PASSED  ] 2 tests.'
crash='Tracer caught signal 11: addr=0x2360 pc=0x559ac90220ba sp=0x7ff512ebcd40
==9029==LeakSanitizer has encountered a fatal error.'
leak='==9030==ERROR: LeakSanitizer: detected memory leaks'
# A JUnit test case: NAME STATUS OUTPUT.
testcase() {
  printf '<testcase name="%s" classname="%s" status="%s">' "$1" "$1" "$2"
  [ "$2" = run ] || printf '<failure message="Failed"/>'
  printf '<system-out>%s</system-out></testcase>\n' "$3"
}

# NAME;FIRST RUN'S CASES (name:kind, kind one of pass crash leak failed);FAILS AGAIN;STATUS;RERUN
# (the pattern of the one run again, if any)
cases=(
  'one crashed;a.one:pass test_x_ui.laptop_at_1:crash;;0;^(test_x_ui\.laptop_at_1)$'
  'two crashed;Suite.One:crash Suite.Two/3:crash;;0;^(Suite\.One|Suite\.Two/3)$'
  'crashed again;Suite.One:crash;Suite;1;^(Suite\.One)$'
  'a leak;Suite.One:leak;;1;'
  'a crash beside a leak;Suite.One:crash Suite.Two:leak;;1;'
  'a failed test;Suite.One:failed;;1;'
)
for row in "${cases[@]}"; do
  IFS=';' read -r name first again expected rerun <<<"$row"
  rm -f "$work/first-done" "$work/runs"
  printf '%s' "$again" >"$work/fails"
  {
    echo '<?xml version="1.0" encoding="UTF-8"?><testsuite>'
    for c in $first; do
      case ${c#*:} in
        pass) testcase "${c%%:*}" run "$passing_run" ;;
        crash) testcase "${c%%:*}" fail "$passing_run
$crash" ;;
        leak) testcase "${c%%:*}" fail "$passing_run
$leak
$crash" ;;
        failed) testcase "${c%%:*}" fail "[  FAILED  ] 1 test, listed below:
$crash" ;;
      esac
    done
    echo '</testsuite>'
  } >"$work/first"
  (cd "$work/checkout" && BUILD_DIR=$work/build FUZZ_SECONDS=1 tools/sanitize) >"$work/out" 2>&1
  status=$?
  [ $status = "$expected" ] || fail "$name: exit $status, not $expected: $(tail -n 5 "$work/out")"
  again_runs=$(grep -v -- "--output-junit" "$work/runs")
  if [ -n "$rerun" ]; then
    [ "$again_runs" = "--output-on-failure -R $rerun" ] || fail "$name: ran again as: $again_runs"
  else
    [ -z "$again_runs" ] || fail "$name: ran again as: $again_runs"
  fi
  [ $expected = 0 ] || grep -q "failed: tests" "$work/out" || fail "$name: no failure said: $(tail -n 3 "$work/out")"
done

verdict
