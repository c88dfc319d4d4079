#!/usr/bin/env bash
# The Windows program in a Windows console: wine, started in a tmux pane, turns the terminal into a
# console. The screen is cleared at start, each prompt is on the screen before the test types the
# answer, and the planet report shows "beträgt", written through the console's Unicode interface;
# then the message for an unknown argument shows its "ü" as such, not as the bytes of its UTF-8,
# and characters that a terminal draws as nothing (default ignorables, noncharacters) as octal bytes.
# Usage: console_test.sh PROGRAM.exe   (WINEPREFIX and WINEDEBUG come from the environment)
set -u
program=$1
socket=entfernungen-console-$$
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "the screen was:" >&2
  tmux -L "$socket" capture-pane -p -t test >&2
  exit 1
}

# Waits until the screen shows TEXT (a fixed string), at most 30 seconds.
wait_for() {
  for _ in $(seq 300); do
    tmux -L "$socket" capture-pane -p -t test | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  fail "never saw: $1"
}

# Waits until the last line written is PROMPT: the program shows it and waits. tmux drops the
# prompt's trailing space.
wait_for_prompt() {
  for _ in $(seq 300); do
    [ "$(tmux -L "$socket" capture-pane -p -t test | sed '/^$/d' | tail -n 1)" = "$1" ] && return 0
    sleep 0.1
  done
  fail "never saw the prompt: $1"
}

type_line() {
  tmux -L "$socket" send-keys -t test -l "$1"
  tmux -L "$socket" send-keys -t test Enter
}

# U+034F, U+FE0F, U+E0100, U+115F, U+3164, U+FFA0, U+17B4, U+180B, U+2065, U+E0000, U+FFFF and
# U+10FFFF: their UTF-8 as the message must show it, each byte in octal.
invisible='\315\217\357\270\217\363\240\204\200\341\205\237\343\205\244\357\276\240\341\236\264\341\240\213\342\201\245\363\240\200\200\357\277\277\364\217\277\277'

cat >"$work/run.sh" <<SCRIPT
echo "TEXT BEFORE THE PROGRAM"
wine "$program"
echo "STATUS \$?"
wine "$program" Zürich
echo "ARGUMENT STATUS \$?"
wine "$program" \$'--help$invisible'
echo "INVISIBLE STATUS \$?"
sleep 60
SCRIPT
LANG=C.UTF-8 tmux -L "$socket" -f /dev/null new-session -d -s test -x 240 -y 40 \
  "env WINEPREFIX=${WINEPREFIX:-} WINEDEBUG=-all LANG=C.UTF-8 bash $work/run.sh"

wait_for_prompt 'Waehlen Sie einen Menuepunkt:\>'
tmux -L "$socket" capture-pane -p -t test | grep -qF 'TEXT BEFORE THE PROGRAM' &&
  fail "the screen was not cleared"
type_line 2
wait_for 'Die Planeten des Sonnensystems'
wait_for_prompt 'Waehlen Sie einen Menuepunkt:\>'
type_line 1
wait_for_prompt 'Bitte waehlen Sie einen Startplaneten aus:\>'
type_line 3
wait_for_prompt 'Bitte waehlen Sie einen Zielplaneten aus:\>'
type_line 10
wait_for_prompt '1 ja    2 nein:\>'
wait_for 'Die mittlere Entfernung des Planeten Erde zur Sonne beträgt 150000000 km'
type_line 1
wait_for ' 8 Minuten und 20.346139 Sekunden'
wait_for_prompt 'Bitte waehlen Sie einen Startplaneten aus:\>'
type_line '0 0'
wait_for_prompt 'Waehlen Sie einen Menuepunkt:\>'
type_line 0
wait_for 'STATUS 0'
wait_for 'ARGUMENT STATUS 2'
tmux -L "$socket" capture-pane -p -t test | grep -qF "entfernungen: unbekanntes Argument 'Zürich'" ||
  fail "the unknown argument was not shown as typed"
wait_for 'INVISIBLE STATUS 2'
tmux -L "$socket" capture-pane -p -t test | grep -qF "unbekanntes Argument '--help$invisible'" ||
  fail "characters drawn as nothing were not shown as octal bytes"
exit 0
