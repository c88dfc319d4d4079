#!/usr/bin/env bash
# The built program against streams that fail: each case names its command and what must happen.
# Usage: stream_errors_test.sh PROGRAM START_SCREEN CASE
# START_SCREEN is the expected output up to the first main prompt.
set -u
program=$1
start_screen=$2
case_name=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/err" ] && { echo "standard error was:" >&2; cat "$work/err" >&2; }
  exit 1
}

# Status 1 and exactly one line on standard error that names the program.
expect_one_message() {
  local status=$1
  [ "$status" -eq 1 ] || fail "exit status $status, expected 1"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "expected one line on standard error"
  grep -q '^entfernungen: ' "$work/err" || fail "message does not name the program"
}

case $case_name in
  dev_full)  # output that cannot be written
    printf '1\n2\n0\n' | "$program" >/dev/full 2>"$work/err"
    expect_one_message $?
    ;;
  dev_full_endless_input)  # ends promptly although input keeps coming
    yes 1 | timeout 10 "$program" >/dev/full 2>"$work/err"
    status=${PIPESTATUS[1]}
    [ "$status" -ne 124 ] || fail "still running after 10 s"
    expect_one_message "$status"
    ;;
  closed_output)
    printf '0\n' | "$program" >&- 2>"$work/err"
    expect_one_message $?
    ;;
  directory_input)  # a read error is no end of input, and nothing more is written
    "$program" <. >"$work/out" 2>"$work/err"
    expect_one_message $?
    cmp -s "$work/out" "$start_screen" || fail "output is not just the start screen and the prompt"
    ;;
  closed_input)
    "$program" <&- >"$work/out" 2>"$work/err"
    expect_one_message $?
    cmp -s "$work/out" "$start_screen" || fail "output is not just the start screen and the prompt"
    ;;
  end_of_input)  # end of input at the first prompt: a final newline and success
    "$program" </dev/null >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [ ! -s "$work/err" ] || fail "unexpected message on standard error"
    { cat "$start_screen"; printf '\n'; } | cmp -s - "$work/out" || fail "output is not the start screen and a newline"
    ;;
  closed_pipe)  # a reader that goes away ends the program, as with any Unix filter
    yes 1 | timeout 10 "$program" 2>/dev/null | head -c 1000 >/dev/null
    status=${PIPESTATUS[1]}
    [ "$status" -ne 124 ] || fail "still running after 10 s"
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
exit 0
