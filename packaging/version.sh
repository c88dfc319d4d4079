#!/usr/bin/env bash
# Prints the project's version from its one place, project() in CMakeLists.txt, as CMake reads it:
# configuring a scratch build writes it to version.txt there. CMake stops with a message when the
# version is empty.
# Usage: bash packaging/version.sh
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cmake -S "$(dirname "$0")/.." -B "$scratch" -DENTFERNUNGEN_TESTS=OFF >/dev/null
cat "$scratch/version.txt"
