#!/usr/bin/env bash
# The committed table of unshown code points is what its script makes of the Unicode Character
# Database on this machine, when that is the table's version of Unicode; with another version, or
# none installed, the test says so and is skipped (status 77).
# Usage: unshown_code_points_test.sh SOURCE_DIR [UCD_FOLDER]
set -euo pipefail
source_dir=$1
ucd=${2:-/usr/share/unicode}
table=$source_dir/app/unshown_code_points.hpp
if [ ! -r "$ucd/DerivedCoreProperties.txt" ]; then
  echo "no Unicode Character Database in $ucd (Debian: unicode-data): skipped"
  exit 77
fi
installed=$(sed -n '1s/^# DerivedCoreProperties-\([0-9.]*\)\.txt.*/\1/p' "$ucd/DerivedCoreProperties.txt")
committed=$(sed -n 's/^constexpr char unshown_unicode_version\[\] = "\(.*\)";$/\1/p' "$table")
if [ "$installed" != "$committed" ]; then
  echo "the table is of Unicode $committed, $ucd holds $installed: skipped"
  echo "to bring the table to $installed: bash app/generate_unshown_code_points.sh > app/unshown_code_points.hpp"
  exit 77
fi
if ! bash "$source_dir/app/generate_unshown_code_points.sh" "$ucd" | diff -u "$table" -; then
  echo "app/unshown_code_points.hpp differs from what its script makes of Unicode $installed"
  exit 1
fi
echo "app/unshown_code_points.hpp is what its script makes of Unicode $installed"
