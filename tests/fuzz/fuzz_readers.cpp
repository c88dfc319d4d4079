// Fuzz target: the three readers on arbitrary bytes, each checked against the C library. strtol and
// strtod are not what the readers are built on, so they serve as an independent oracle: for every
// remaining input, what a reader returns and how much it consumes must agree with them.
// On the WebAssembly build, whose libc++ 14 has no std::from_chars for double, the real reader
// hands its cleaned-up digits (at most 800 significant ones, the exponent saturated) to strtod
// itself; there the oracle still checks the reader's own grammar, consumption, digit cutting and
// overflow, but not the final rounding, which readers_test checks on that build with values
// written out by hand and the fuzzers check on the native build, where from_chars converts.
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "console/readers.hpp"
#include "platform/memory_streams.hpp"

namespace {

// The bytes of the rest of the input that each reading's checks look at.
constexpr std::size_t checked_window = 128;

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "reader disagrees with the C library: %s\n", what);
    std::abort();
  }
}

bool is_space(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

// What a reader does with text that holds no number: it skips white space and one word.
std::size_t word_end(std::string_view text) {
  std::size_t end = 0;
  while (end < text.size() && is_space(text[end])) {
    ++end;
  }
  while (end < text.size() && !is_space(text[end])) {
    ++end;
  }
  return end;
}

bool only_space(std::string_view text) {
  return std::all_of(text.begin(), text.end(), is_space);
}

struct expectation {
  bool has_number = false;
  double value = 0;
  std::size_t consumed = 0;
};

// strtol with base 0 or 10, saturated to 32 bits. The text is NUL-terminated; a NUL inside it stops
// strtol as it stops the reader, for which NUL is just a byte that is no digit.
expectation integer_oracle(const std::string& text, int base) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, base);
  expectation e;
  if (end == text.c_str()) {
    e.consumed = word_end(text);
    return e;
  }
  e.has_number = true;
  e.consumed = static_cast<std::size_t>(end - text.c_str());
  e.value = static_cast<double>(value > INT32_MAX   ? INT32_MAX
                                : value < INT32_MIN ? INT32_MIN
                                                    : value);
  return e;
}

void check_integer_reader(const std::string& text, bool any_base) {
  memory_streams io(text);
  console con(io);
  const auto got = any_base ? read_number(con) : read_decimal(con);
  if (only_space(text)) {
    check(!got && con.state() == console_state::input_ended, "end of input");
    return;
  }
  const expectation e = integer_oracle(text, any_base ? 0 : 10);
  check(got.has_value() == e.has_number, "integer found or not");
  check(!got || static_cast<double>(*got) == e.value, "integer value");
  check(con.consumed() == e.consumed, "integer consumption");
}

// Equal to the last bit, and -0 differs from 0.
bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool decimal_form(std::string_view number) {
  return number.find_first_not_of(" \t\n\v\f\r+-.0123456789eE") == std::string_view::npos;
}

void check_real_reader(const std::string& text) {
  memory_streams io(text);
  console con(io);
  const auto got = read_real(con);
  if (only_space(text)) {
    check(!got && con.state() == console_state::input_ended, "end of input");
    return;
  }
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  const std::size_t consumed = static_cast<std::size_t>(end - text.c_str());
  if (consumed == 0) {
    check(!got && con.consumed() == word_end(text), "no real, one word discarded");
    return;
  }
  if (decimal_form(std::string_view(text).substr(0, consumed))) {
    // strtod read a number of the decimal grammar: the reader must read the same.
    check(con.consumed() == consumed, "real consumption");
    if (std::isinf(value)) {
      check(!got, "overflow is no number");
    } else {
      check(got && same_bits(*got, value), "real value");
    }
    return;
  }
  // strtod read hex, inf or nan, which the reader does not take: whatever the reader read must be
  // a decimal number that strtod reads alike.
  if (got) {
    const std::string own(text, 0, con.consumed());
    const double again = std::strtod(own.c_str(), &end);
    check(static_cast<std::size_t>(end - own.c_str()) == own.size(), "own prefix is a number");
    check(same_bits(*got, again), "own prefix value");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Every reader where each reading of a typed-ahead session starts. The checks see only a window
  // of the rest: a reading looks at one word, and a window this long already holds every form of
  // number the readers know, so a longer rest adds nothing but time (checking all of it at every
  // start made a run quadratic in the input's length). Long numbers have tests of their own.
  memory_streams io(text);
  console con(io);
  while (!con.stopped()) {
    const std::string window(text.substr(con.consumed(), checked_window));
    check_integer_reader(window, true);
    check_integer_reader(window, false);
    check_real_reader(window);
    const std::size_t before = con.consumed();
    (void)read_real(con);
    check(con.consumed() > before || con.stopped(), "a read consumes input or ends it");
  }
  return 0;
}
