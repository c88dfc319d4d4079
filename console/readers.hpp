// The three number readers every prompt uses. They read from one continuous input stream like the
// scanf conversions "%i", "%d" and "%lf": white space is skipped, the longest valid number is taken
// and everything after it stays for the next prompt, so numbers typed ahead on one line answer the
// following prompts in turn.
//
// A reader returns no number when the input holds none there; it then discards the unreadable word
// (up to the next white space), so that the next prompt sees fresh input and no dialogue can loop
// on the same text. A reader also returns no number once the console has stopped (end of input, a
// read or write failure); callers tell the two apart with console::stopped().
//
// The readers consume a number as they read it and keep only what its value needs, so a number of
// any length is read in bounded memory.
#pragma once

#include <cstdint>
#include <optional>

#include "console/console.hpp"

// A signed 32-bit integer in decimal, octal (leading 0) or hexadecimal (leading 0x or 0X), as "%i".
// A number beyond the 32-bit range is consumed whole and saturates to INT32_MIN or INT32_MAX.
std::optional<std::int32_t> read_number(console& con);

// As read_number, but always decimal, as "%d".
std::optional<std::int32_t> read_decimal(console& con);

// A double in decimal notation with "." as the decimal point and an optional exponent, as "%lf"
// without inf, nan and hex floats, correctly rounded. A number too large for a double is consumed
// and is no number; one too small reads as zero.
std::optional<double> read_real(console& con);
