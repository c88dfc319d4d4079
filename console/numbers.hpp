// Numbers written into the console's output as the printf conversions the dialogues use would write
// them: "%.Nf" as write_fixed, "%g" as write_general, "%i" and "%u" as write_integer. They format
// with std::to_chars, which gives exactly printf's digits in the "C" locale without printf's cost.
#pragma once

#include <cstddef>
#include <cstdint>

#include "console/console.hpp"

// Fixed-point with `decimals` digits after the point, as "%.<decimals>f"; "%lf" is 6 decimals.
// With a `width`, spaces in front right-align the figure to that many characters, as
// "%<width>.<decimals>f".
void write_fixed(console& con, double value, int decimals, std::size_t width = 0);
// Six significant digits in the shorter of fixed and exponent form, as "%g".
void write_general(console& con, double value);
// A whole number in decimal, as "%i" or "%u".
void write_integer(console& con, std::int64_t value);
