// The number readers: hand-written scanners over the console's input, so that exactly the number is
// consumed and nothing of the rest of the line.
#include "console/readers.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The magnitude of INT32_MIN; larger magnitudes saturate here.
constexpr std::int64_t magnitude_limit = std::int64_t{1} << 31;
// Correct rounding of a decimal number to a double never needs more than 767 significant digits
// (the longest exact midpoint between two doubles) and whether any digit after them is non-zero.
constexpr std::size_t kept_digits = 800;
// Decimal exponents saturate here: far outside any double, and far from overflowing the sums below.
constexpr std::int64_t exponent_limit = 1'000'000'000'000'000;
// Beyond these decimal exponents of the first significant digit a double overflows or is zero
// (the largest double is about 1.8e308, the smallest above zero about 4.9e-324).
constexpr std::int64_t overflow_exponent = 400;
constexpr std::int64_t underflow_exponent = -400;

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

std::int64_t saturated(std::int64_t value) {
  return std::clamp(value, -exponent_limit, exponent_limit);
}

// Skips white space up to the next word; false, and the input counts as ended, when none follows.
bool skip_space(console& con) {
  for (;;) {
    const int c = con.peek(0);
    if (c < 0) {
      con.end_input();
      return false;
    }
    if (!is_space(c)) {
      return true;
    }
    con.consume(1);
  }
}

// Discards a word that holds no number, so the next prompt does not meet it again.
std::nullopt_t unreadable(console& con) {
  for (int c = con.peek(0); c >= 0 && !is_space(c); c = con.peek(0)) {
    con.consume(1);
  }
  return std::nullopt;
}

std::optional<std::int32_t> read_integer(console& con, bool any_base) {
  if (con.stopped() || !skip_space(con)) {
    return std::nullopt;
  }
  std::size_t prefix = 0;
  const int first = con.peek(0);
  const bool negative = first == '-';
  if (first == '+' || first == '-') {
    prefix = 1;
  }
  int base = 10;
  if (any_base && con.peek(prefix) == '0') {
    // "0x" counts as a prefix only when a hex digit follows; else the 0 is an octal number.
    const int x = con.peek(prefix + 1);
    if ((x == 'x' || x == 'X') && digit_value(con.peek(prefix + 2)) < 16) {
      base = 16;
      prefix += 2;
    } else {
      base = 8;
    }
  }
  if (digit_value(con.peek(prefix)) >= base) {
    return unreadable(con);
  }
  con.consume(prefix);
  std::int64_t magnitude = 0;
  for (int digit = digit_value(con.peek(0)); digit < base; digit = digit_value(con.peek(0))) {
    magnitude = std::min(magnitude * base + digit, magnitude_limit);
    con.consume(1);
  }
  if (negative) {
    return static_cast<std::int32_t>(-magnitude);
  }
  return static_cast<std::int32_t>(std::min(magnitude, magnitude_limit - 1));
}

// What of a decimal number decides its double: value = sign 0.DIGITS x 10^exponent, where DIGITS
// are the first significant digits and `more` tells whether a non-zero digit was dropped after
// them.
struct decimal_number {
  bool negative = false;
  std::array<char, kept_digits> digits{};
  std::size_t count = 0;
  bool more = false;
  std::int64_t exponent = 0;
};

// Reads a run of digits into `number`; those before the point move the exponent up, the zeros
// after the point that precede the first significant digit move it down.
void read_digits(console& con, decimal_number& number, bool before_point) {
  for (int c = con.peek(0); is_digit(c); c = con.peek(0)) {
    con.consume(1);
    if (number.count == 0 && c == '0') {
      if (!before_point) {
        number.exponent = saturated(number.exponent - 1);
      }
      continue;
    }
    if (number.count < kept_digits) {
      number.digits[number.count++] = static_cast<char>(c);
    } else if (c != '0') {
      number.more = true;
    }
    if (before_point) {
      number.exponent = saturated(number.exponent + 1);
    }
  }
}

// The written exponent after "e" or "E", saturated.
std::int64_t read_exponent(console& con) {
  const int sign = con.peek(0);
  const bool negative = sign == '-';
  if (sign == '+' || sign == '-') {
    con.consume(1);
  }
  std::int64_t exponent = 0;
  for (int c = con.peek(0); is_digit(c); c = con.peek(0)) {
    con.consume(1);
    exponent = std::min(exponent * 10 + (c - '0'), exponent_limit);
  }
  return negative ? -exponent : exponent;
}

// The double nearest to `number`, or nothing when it is too large for a double.
std::optional<double> to_double(const decimal_number& number) {
  const double zero = number.negative ? -0.0 : 0.0;
  if (number.count == 0 || number.exponent < underflow_exponent) {
    return zero;
  }
  if (number.exponent > overflow_exponent) {
    return std::nullopt;
  }
  // "-0." DIGITS, a last "1" standing for the dropped non-zero digits, "e" and the exponent.
  std::array<char, kept_digits + 16> text{};
  char* end = text.data();
  if (number.negative) {
    *end++ = '-';
  }
  *end++ = '0';
  *end++ = '.';
  end = std::copy_n(number.digits.data(), number.count, end);
  if (number.more) {
    *end++ = '1';
  }
  *end++ = 'e';
  end = std::to_chars(end, text.data() + text.size(), number.exponent).ptr;
  *end = '\0';
#if defined(__cpp_lib_to_chars)
  double value = 0.0;
  const auto result = std::from_chars(text.data(), end, value);
  const bool out_of_range = result.ec == std::errc::result_out_of_range;
#else
  // Without from_chars for double (libc++ 14); in the "C" locale, which the program never leaves
  // for numbers, strtod is correctly rounded too.
  errno = 0;
  const double value = std::strtod(text.data(), nullptr);
  const bool out_of_range = errno == ERANGE && (value == 0.0 || std::abs(value) > 1.0);
#endif
  if (out_of_range) {
    if (number.exponent > 0) {
      return std::nullopt;
    }
    return zero;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> read_number(console& con) {
  return read_integer(con, true);
}

std::optional<std::int32_t> read_decimal(console& con) {
  return read_integer(con, false);
}

std::optional<double> read_real(console& con) {
  if (con.stopped() || !skip_space(con)) {
    return std::nullopt;
  }
  decimal_number number;
  std::size_t sign = 0;
  const int first = con.peek(0);
  if (first == '+' || first == '-') {
    number.negative = first == '-';
    sign = 1;
  }
  // A number needs a digit, before the point or right after it.
  const int lead = con.peek(sign);
  if (!is_digit(lead) && !(lead == '.' && is_digit(con.peek(sign + 1)))) {
    return unreadable(con);
  }
  con.consume(sign);
  read_digits(con, number, true);
  if (con.peek(0) == '.') {
    con.consume(1);
    read_digits(con, number, false);
  }
  const int e = con.peek(0);
  if (e == 'e' || e == 'E') {
    // The exponent belongs to the number only with at least one digit; "1e" reads 1 and leaves "e".
    const int sign_or_digit = con.peek(1);
    const std::size_t digit_at = sign_or_digit == '+' || sign_or_digit == '-' ? 2 : 1;
    if (is_digit(con.peek(digit_at))) {
      con.consume(1);
      number.exponent = saturated(number.exponent + read_exponent(con));
    }
  }
  return to_double(number);
}
