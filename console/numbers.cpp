// Number formatting into the console's output.
#include "console/numbers.hpp"

#include <array>
#include <charconv>

namespace {

// The longest fixed-point text the dialogues can ask for: the largest double has 309 digits before
// the point, then a sign, the point and at most 6 decimals.
constexpr std::size_t longest_number = 330;

void write_chars(console& con, const std::array<char, longest_number>& text, char* end) {
  con.write(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

}  // namespace

void write_fixed(console& con, double value, int decimals) {
  std::array<char, longest_number> text;
  write_chars(con, text,
              std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed,
                            decimals)
                  .ptr);
}

void write_general(console& con, double value) {
  std::array<char, longest_number> text;
  constexpr int significant_digits = 6;  // printf's default precision
  write_chars(con, text,
              std::to_chars(text.data(), text.data() + text.size(), value,
                            std::chars_format::general, significant_digits)
                  .ptr);
}

void write_integer(console& con, std::int64_t value) {
  std::array<char, longest_number> text;
  write_chars(con, text, std::to_chars(text.data(), text.data() + text.size(), value).ptr);
}
