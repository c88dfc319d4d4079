// The number readers: hand-written scanners over the console's input, so that exactly the number is
// consumed and nothing of the rest of the line.
#include "console/readers.hpp"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

namespace {

// The magnitude of INT32_MIN; larger magnitudes saturate here.
constexpr std::int64_t magnitude_limit = std::int64_t{1} << 31;
// Decimal exponents beyond this are far outside any double; it keeps the sum below from
// overflowing.
constexpr std::int64_t exponent_limit = 1'000'000'000'000'000;

bool is_space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(int c) {
  return c >= '0' && c <= '9';
}

// The value of a digit in bases up to 16; 16 for anything else.
int digit_value(int c) {
  if (is_digit(c)) {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return 16;
}

// Skips white space up to the next word; false, and the input counts as ended, when none follows.
bool skip_space(console& con) {
  for (;;) {
    const int c = peek_byte(con, 0);
    if (c < 0) {
      if (con.state == console_state::running) {
        con.state = console_state::input_ended;
      }
      return false;
    }
    if (!is_space(c)) {
      return true;
    }
    consume(con, 1);
  }
}

// Discards a word that holds no number, so the next prompt does not meet it again.
std::nullopt_t unreadable(console& con) {
  for (int c = peek_byte(con, 0); c >= 0 && !is_space(c); c = peek_byte(con, 0)) {
    consume(con, 1);
  }
  return std::nullopt;
}

std::size_t count_digits(console& con, std::size_t offset) {
  std::size_t count = 0;
  while (is_digit(peek_byte(con, offset + count))) {
    ++count;
  }
  return count;
}

std::optional<std::int32_t> read_integer(console& con, bool any_base) {
  if (stopped(con) || !skip_space(con)) {
    return std::nullopt;
  }
  std::size_t prefix = 0;
  const int first = peek_byte(con, 0);
  const bool negative = first == '-';
  if (first == '+' || first == '-') {
    prefix = 1;
  }
  int base = 10;
  if (any_base && peek_byte(con, prefix) == '0') {
    // "0x" counts as a prefix only when a hex digit follows; else the 0 is an octal number.
    const int x = peek_byte(con, prefix + 1);
    if ((x == 'x' || x == 'X') && digit_value(peek_byte(con, prefix + 2)) < 16) {
      base = 16;
      prefix += 2;
    } else {
      base = 8;
    }
  }
  if (digit_value(peek_byte(con, prefix)) >= base) {
    return unreadable(con);
  }
  consume(con, prefix);
  std::int64_t magnitude = 0;
  for (int digit = digit_value(peek_byte(con, 0)); digit < base;
       digit = digit_value(peek_byte(con, 0))) {
    magnitude = std::min(magnitude * base + digit, magnitude_limit);
    consume(con, 1);
  }
  if (negative) {
    return static_cast<std::int32_t>(-magnitude);
  }
  return static_cast<std::int32_t>(std::min(magnitude, magnitude_limit - 1));
}

// The decimal exponent of the first significant digit of a well-formed number ("0.05" gives -2,
// "123e4" gives 6); only its sign matters, to tell an overflow from an underflow.
std::int64_t decimal_exponent(std::string_view text) {
  std::int64_t digits_before_point = 0;
  std::int64_t position = 0;
  std::int64_t first_significant = -1;
  std::size_t i = text.front() == '-' ? 1 : 0;
  for (; i < text.size() && (is_digit(text[i]) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      digits_before_point = position;
      continue;
    }
    if (first_significant < 0 && text[i] != '0') {
      first_significant = position;
    }
    position = std::min(position + 1, exponent_limit);
  }
  if (text.find('.') == std::string_view::npos) {
    digits_before_point = position;
  }
  std::int64_t exponent = 0;
  if (i < text.size()) {  // the exponent part: e, optional sign, digits
    ++i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
      ++i;
    }
    for (; i < text.size(); ++i) {
      exponent = std::min(exponent * 10 + (text[i] - '0'), exponent_limit);
    }
    if (negative) {
      exponent = -exponent;
    }
  }
  if (first_significant < 0) {
    return 0;
  }
  return exponent + digits_before_point - first_significant - 1;
}

}  // namespace

std::optional<std::int32_t> read_number(console& con) {
  return read_integer(con, true);
}

std::optional<std::int32_t> read_decimal(console& con) {
  return read_integer(con, false);
}

std::optional<double> read_real(console& con) {
  if (stopped(con) || !skip_space(con)) {
    return std::nullopt;
  }
  std::size_t end = 0;
  const int first = peek_byte(con, 0);
  if (first == '+' || first == '-') {
    end = 1;
  }
  std::size_t digits = count_digits(con, end);
  end += digits;
  if (peek_byte(con, end) == '.') {
    const std::size_t fraction = count_digits(con, end + 1);
    if (digits + fraction > 0) {
      end += 1 + fraction;
      digits += fraction;
    }
  }
  if (digits == 0) {
    return unreadable(con);
  }
  const int e = peek_byte(con, end);
  if (e == 'e' || e == 'E') {
    // The exponent belongs to the number only with at least one digit; "1e" reads 1 and leaves "e".
    std::size_t start = end + 1;
    const int sign = peek_byte(con, start);
    if (sign == '+' || sign == '-') {
      ++start;
    }
    const std::size_t exponent_digits = count_digits(con, start);
    if (exponent_digits > 0) {
      end = start + exponent_digits;
    }
  }
  // peek_byte has brought all `end` bytes into the buffer.
  std::string_view text(con.input.data() + con.input_pos, end);
  if (text.front() == '+') {
    text.remove_prefix(1);  // from_chars takes no plus sign
  }
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool too_large = result.ec == std::errc::result_out_of_range && decimal_exponent(text) > 0;
  if (result.ec == std::errc::result_out_of_range && !too_large) {
    value = text.front() == '-' ? -0.0 : 0.0;  // an underflow reads as zero
  }
  consume(con, end);
  if (too_large || result.ec == std::errc::invalid_argument) {
    return std::nullopt;
  }
  return value;
}
