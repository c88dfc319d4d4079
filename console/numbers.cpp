// Number formatting into the console's output.
#include "console/numbers.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

// The longest fixed-point text the dialogues can ask for: the largest double has 309 digits before
// the point, then a sign, the point and at most 6 decimals.
constexpr std::size_t longest_number = 330;
// printf's default precision, which "%g" uses.
constexpr int significant_digits = 6;

using number_text = std::array<char, longest_number>;

void write_chars(console& con, const number_text& text, const char* end) {
  con.write(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

// Formats a double as "%.<precision>f" or "%.<precision>g" would. Where the C++ library has the
// whole of <charconv> (not libc++ 14, the WebAssembly build's), std::to_chars does it without
// printf's cost; elsewhere printf itself does, in the "C" locale that the program never leaves
// for numbers, which also keeps the WebAssembly program small.
const char* format(number_text& text, double value, std::chars_format form, int precision) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(text.data(), text.data() + text.size(), value, form, precision).ptr;
#else
  const int length =
      std::snprintf(text.data(), text.size(), form == std::chars_format::fixed ? "%.*f" : "%.*g",
                    precision, value);
  return text.data() + (length > 0 ? length : 0);
#endif
}

}  // namespace

void write_fixed(console& con, double value, int decimals, std::size_t width) {
  number_text text;
  const char* end = format(text, value, std::chars_format::fixed, decimals);
  constexpr std::string_view spaces = "                ";
  const auto length = static_cast<std::size_t>(end - text.data());
  for (std::size_t pad = width > length ? width - length : 0; pad > 0;) {
    const std::size_t count = std::min(pad, spaces.size());
    con.write(spaces.substr(0, count));
    pad -= count;
  }
  write_chars(con, text, end);
}

void write_general(console& con, double value) {
  number_text text;
  write_chars(con, text, format(text, value, std::chars_format::general, significant_digits));
}

void write_integer(console& con, std::int64_t value) {
  number_text text;
  write_chars(con, text, std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}
