#!/usr/bin/env bash
# Writes app/unshown_code_points.hpp, the code points that a refused argument shows as octal bytes,
# from the Unicode Character Database: the general categories Cc, Cf, Zl, Zp and Co of
# UnicodeData.txt, Default_Ignorable_Code_Point of DerivedCoreProperties.txt and
# Noncharacter_Code_Point of PropList.txt, merged into ranges. For a new version of Unicode, run it
# on that version's files and commit the result.
# Usage: generate_unshown_code_points.sh [UCD_FOLDER] > app/unshown_code_points.hpp
# UCD_FOLDER defaults to /usr/share/unicode (Debian: unicode-data).
set -euo pipefail
ucd=${1:-/usr/share/unicode}
for file in UnicodeData.txt DerivedCoreProperties.txt PropList.txt; do
  [ -r "$ucd/$file" ] || { echo "$ucd/$file not found (Debian: unicode-data)" >&2; exit 1; }
done
version=$(sed -n '1s/^# DerivedCoreProperties-\([0-9.]*\)\.txt.*/\1/p' "$ucd/DerivedCoreProperties.txt")
[ -n "$version" ] || { echo "no Unicode version in $ucd/DerivedCoreProperties.txt" >&2; exit 1; }

# Every range as two decimal numbers, then sorted and merged where ranges touch or overlap.
ranges() {
  awk -F';' '
    function value(hex,   i, n) {
      n = 0
      for (i = 1; i <= length(hex); ++i) n = n * 16 + index("0123456789ABCDEF", substr(hex, i, 1)) - 1
      return n
    }
    $3 ~ /^(Cc|Cf|Zl|Zp|Co)$/ {
      if ($2 ~ /, First>$/) { first = value($1); next }
      if ($2 ~ /, Last>$/) { print first, value($1); next }
      print value($1), value($1)
    }' "$ucd/UnicodeData.txt"
  cat "$ucd/DerivedCoreProperties.txt" "$ucd/PropList.txt" |
    awk -F'[;#]' '
      function value(hex,   i, n) {
        n = 0
        for (i = 1; i <= length(hex); ++i) n = n * 16 + index("0123456789ABCDEF", substr(hex, i, 1)) - 1
        return n
      }
      {
        property = $2
        gsub(/ /, "", property)
        if (property != "Default_Ignorable_Code_Point" && property != "Noncharacter_Code_Point") next
        codes = $1
        gsub(/ /, "", codes)
        split(codes, bounds, /\.\./)
        print value(bounds[1]), value(bounds[2] == "" ? bounds[1] : bounds[2])
      }'
}

cat <<HEADER
// The code points that a terminal does not show as a character of their own: controls (Cc), format
// characters (Cf), the line and paragraph separators (Zl, Zp), private use (Co), the default
// ignorable code points (variation selectors, fillers, the unassigned ones reserved for them) and
// the noncharacters, as of Unicode ${version}. Written by app/generate_unshown_code_points.sh from
// the Unicode Character Database (Debian: unicode-data); do not edit, run the script again.
#pragma once

struct code_point_range {
  char32_t first;
  char32_t last;
};

constexpr char unshown_unicode_version[] = "${version}";

// Sorted, none touching the next.
// clang-format off
constexpr code_point_range unshown_code_points[] = {
HEADER
ranges | sort -n -k1,1 -k2,2 | awk '
  function flush() { if (started) printf "    {0x%04X, 0x%04X},\n", first, last }
  {
    if (started && $1 <= last + 1) { if ($2 > last) last = $2; next }
    flush()
    first = $1; last = $2; started = 1
  }
  END { flush() }'
cat <<FOOTER
};
// clang-format on
FOOTER
