#!/usr/bin/env bash
# Prints the project's version, from its one place: project() in CMakeLists.txt.
# Usage: bash packaging/version.sh
sed -n 's/^project(entfernungen VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../CMakeLists.txt"
