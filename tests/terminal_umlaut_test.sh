#!/usr/bin/env bash
# The program on a terminal, with the locale in its environment: its one "ä" (in "beträgt") is
# UTF-8 when the locale's codeset is UTF-8 and the byte 0xE4 otherwise. For builds whose program
# runs through a command (WebAssembly under node), which the pseudo-terminal test cannot start;
# script(1) gives the command a terminal.
# Usage: bash terminal_umlaut_test.sh EXPECTED ENVIRONMENT COMMAND...
#   EXPECTED: utf8 or latin1; ENVIRONMENT: NAME=VALUE pairs separated by spaces (or "-" for none)
set -euo pipefail
expected=$1
environment=$2
shift 2
command=$(printf '%q ' "$@")
settings=()
[ "$environment" = "-" ] || read -r -a settings <<<"$environment"

# Planets: the Earth to the Sun, no light time, then end.
output=$(printf '2 1 3 10 2 0 0 0\n' |
  env -i PATH="$PATH" HOME="${HOME:-/}" TERM=dumb "${settings[@]}" \
    script -qefc "$command" /dev/null | od -An -tx1 | tr -d ' \n')
cleared=$(printf '\033[H\033[2J' | od -An -tx1 | tr -d ' \n')
utf8=$(printf 'betr\303\244gt' | od -An -tx1 | tr -d ' \n')
latin1=$(printf 'betr\344gt' | od -An -tx1 | tr -d ' \n')
[[ $output == *"$cleared"* ]] || { echo "the screen was not cleared: no terminal?"; exit 1; }
case $expected in
  utf8) want=$utf8 other=$latin1 ;;
  latin1) want=$latin1 other=$utf8 ;;
esac
if [[ $output != *"$want"* || $output == *"$other"* ]]; then
  echo "expected the umlaut as $expected under ${environment}"
  exit 1
fi
echo "the umlaut is $expected under ${environment}"
