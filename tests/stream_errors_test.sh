#!/usr/bin/env bash
# The built program against streams that fail: each case names its command and what must happen.
# Usage: [EMULATOR=wine] stream_errors_test.sh PROGRAM START_SCREEN CASE [LOCALE_DIR]
# EMULATOR (one command, such as wine) goes in front of a program built for another platform.
# START_SCREEN is the expected output up to the first main prompt; LOCALE_DIR is a scratch folder for
# a German locale built with localedef.
set -u
program=$1
emulator=${EMULATOR:-}
start_screen=$2
case_name=$3
locale_dir=${4:-}
transcripts=$(dirname "$start_screen")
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
    printf '1\n2\n0\n' | ${emulator:+"$emulator"} "$program" >/dev/full 2>"$work/err"
    expect_one_message $?
    ;;
  dev_full_endless_input)  # ends promptly although input keeps coming
    yes 1 | timeout 10 ${emulator:+"$emulator"} "$program" >/dev/full 2>"$work/err"
    status=${PIPESTATUS[1]}
    [ "$status" -ne 124 ] || fail "still running after 10 s"
    expect_one_message "$status"
    ;;
  closed_output)
    printf '0\n' | ${emulator:+"$emulator"} "$program" >&- 2>"$work/err"
    expect_one_message $?
    ;;
  directory_input)  # a read error is no end of input, and nothing more is written
    ${emulator:+"$emulator"} "$program" <. >"$work/out" 2>"$work/err"
    expect_one_message $?
    cmp -s "$work/out" "$start_screen" || fail "output is not just the start screen and the prompt"
    ;;
  closed_input)
    ${emulator:+"$emulator"} "$program" <&- >"$work/out" 2>"$work/err"
    expect_one_message $?
    cmp -s "$work/out" "$start_screen" || fail "output is not just the start screen and the prompt"
    ;;
  end_of_input)  # end of input at the first prompt: a final newline and success
    ${emulator:+"$emulator"} "$program" </dev/null >"$work/out" 2>"$work/err"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
    [ ! -s "$work/err" ] || fail "unexpected message on standard error"
    { cat "$start_screen"; printf '\n'; } | cmp -s - "$work/out" || fail "output is not the start screen and a newline"
    ;;
  closed_input_text)  # the system's text for a closed input, as Linux words it
    env -u LANG -u LC_ALL -u LC_MESSAGES ${emulator:+"$emulator"} "$program" <&- >/dev/null 2>"$work/err"
    expect_one_message $?
    grep -qx 'entfernungen: Fehler beim Lesen der Eingabe: Bad file descriptor' "$work/err" ||
      fail "not the text for EBADF"
    ;;
  closed_pipe_text)  # where a reader that goes away is an error (Windows), Linux's text for it
    yes 1 | timeout 20 ${emulator:+"$emulator"} "$program" 2>"$work/err" | head -c 1000 >/dev/null
    status=${PIPESTATUS[1]}
    [ "$status" -ne 124 ] || fail "still running after 20 s"
    expect_one_message "$status"
    grep -qx 'entfernungen: Fehler beim Schreiben der Ausgabe: Broken pipe' "$work/err" ||
      fail "not the text for EPIPE"
    ;;
  closed_pipe)  # a reader that goes away ends the program, as with any Unix filter
    yes 1 | timeout 10 ${emulator:+"$emulator"} "$program" 2>"$work/err" | head -c 1000 >/dev/null
    status=${PIPESTATUS[1]}
    [ "$status" -ne 124 ] || fail "still running after 10 s"
    if [ -z "$emulator" ]; then
      # On POSIX systems by SIGPIPE, without a word: status 128 + 13 in the shell.
      [ "$status" -eq 141 ] || fail "exit status $status, expected 141 (SIGPIPE)"
      [ ! -s "$work/err" ] || fail "a message on standard error"
    else
      # Elsewhere the failure to write, reported once (closed_pipe_text checks its words).
      expect_one_message "$status"
    fi
    ;;
  localized_error)  # the system's error text in the user's language
    command -v localedef >/dev/null || fail "localedef is missing (Debian package: locales)"
    mkdir -p "$locale_dir"
    [ -d "$locale_dir/de_DE.UTF-8" ] || localedef -i de_DE -f UTF-8 "$locale_dir/de_DE.UTF-8" ||
      fail "localedef could not build de_DE.UTF-8"
    printf '0\n' | LOCPATH=$locale_dir LC_ALL=de_DE.UTF-8 ${emulator:+"$emulator"} "$program" >/dev/full 2>"$work/err"
    expect_one_message $?
    # ENOSPC in German, as the C library's messages (Debian package: libc-l10n) give it.
    grep -qxF 'entfernungen: Fehler beim Schreiben der Ausgabe: Auf dem Gerät ist kein Speicherplatz mehr verfügbar' "$work/err" ||
      fail "no German text for ENOSPC"
    # Without the locale variables the text stays the C library's own.
    printf '0\n' | env -u LANG -u LC_ALL -u LC_MESSAGES ${emulator:+"$emulator"} "$program" >/dev/full 2>"$work/err"
    grep -qx 'entfernungen: Fehler beim Schreiben der Ausgabe: No space left on device' "$work/err" ||
      fail "not the C library's English text"
    ;;
  long_numbers)  # numbers of 200 million digits, read in bounded memory and answered normally
    ulimit -v 100000  # 100 MB of address space: half of each number
    digits() { head -c 200000000 /dev/zero | tr '\0' "$1"; }
    check_answer() {  # right after the pipeline, whose status it reads
      local status=${PIPESTATUS[1]}
      [ "$status" -eq 0 ] || fail "$1: exit status $status"
      grep -qF -- "$2" "$work/out" || fail "$1: no \"$2\""
    }
    { printf '3 2 '; digits 9; printf '\n0\n'; } | ${emulator:+"$emulator"} "$program" >"$work/out" 2>"$work/err"
    check_answer "all nines" "Falsche Eingabe!"
    { printf '3 2 '; digits 0; printf '300000\n0\n'; } | ${emulator:+"$emulator"} "$program" >"$work/out" 2>"$work/err"
    check_answer "leading zeros" "1.000692 Lichtsekunden"
    { printf '3 2 0.'; digits 0; printf '1\n0\n'; } | ${emulator:+"$emulator"} "$program" >"$work/out" 2>"$work/err"
    check_answer "zeros after the point" "0.000000 Lichtsekunden"
    { printf '3 2 1e'; digits 9; printf '\n0\n'; } | ${emulator:+"$emulator"} "$program" >"$work/out" 2>"$work/err"
    check_answer "an exponent of 200 million digits" "Falsche Eingabe!"
    ;;
  utf8_into_pipe)  # a UTF-8 locale changes nothing of what goes into a pipe: 0xE4 stays one byte
    LC_ALL=C.UTF-8 ${emulator:+"$emulator"} "$program" <"$transcripts/planet_sun_with_light_time.in" 2>"$work/err" | cat >"$work/out"
    cmp "$work/out" "$transcripts/planet_sun_with_light_time.out" || fail "piped output differs"
    grep -q $'betr\xe4gt' "$work/out" || fail "no byte 0xE4"
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
exit 0
