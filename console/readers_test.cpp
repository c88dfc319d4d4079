// The readers on one table of inputs: what each returns, what it leaves for the next prompt, and
// whether the input counts as ended.
#include "console/readers.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/memory_streams.hpp"

namespace {

enum class reader { number, decimal, real };

constexpr std::int32_t int_max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int_min = std::numeric_limits<std::int32_t>::min();

struct reader_case {
  reader kind;
  const char* input;
  std::optional<double> expected;  // integers too: every 32-bit integer is exact in a double
  const char* rest;                // the input left for the next read
  bool ended = false;              // the read met the end of the input
};

std::ostream& operator<<(std::ostream& out, const reader_case& c) {
  return out << '"' << c.input << '"';
}

std::optional<double> run(reader kind, console& con) {
  switch (kind) {
    case reader::number:
      return read_number(con);
    case reader::decimal:
      return read_decimal(con);
    case reader::real:
      return read_real(con);
  }
  return std::nullopt;
}

// What a read leaves for the next one: the rest of the input.
std::string rest_of(console& con) {
  std::string rest;
  for (int c = con.peek(0); c >= 0; c = con.peek(0)) {
    rest += static_cast<char>(c);
    con.consume(1);
  }
  return rest;
}

class reader_table : public testing::TestWithParam<reader_case> {};

TEST_P(reader_table, reads_the_longest_number_and_leaves_the_rest) {
  const reader_case& c = GetParam();
  memory_streams io(c.input);
  console con(io);
  const std::optional<double> got = run(c.kind, con);
  EXPECT_EQ(got.has_value(), c.expected.has_value());
  if (got && c.expected) {
    EXPECT_EQ(*got, *c.expected);
    EXPECT_EQ(std::signbit(*got), std::signbit(*c.expected));
  }
  EXPECT_EQ(con.state() == console_state::input_ended, c.ended);
  EXPECT_EQ(rest_of(con), c.rest);
}

constexpr auto none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    integers, reader_table,
    testing::Values(
        // Octal, hexadecimal and signs under "%i"; leading white space of every kind is skipped.
        reader_case{reader::number, "010", 8, ""}, reader_case{reader::number, "0x1F", 31, ""},
        reader_case{reader::number, "0X1f\n", 31, "\n"}, reader_case{reader::number, "+3", 3, ""},
        reader_case{reader::number, "-1", -1, ""},
        reader_case{reader::number, " \t\n\v\f\r7 ", 7, " "},
        reader_case{reader::number, "-0x10", -16, ""},
        // The longest valid prefix; the rest answers the next prompt.
        reader_case{reader::number, "08", 0, "8"}, reader_case{reader::number, "0x", 0, "x"},
        reader_case{reader::number, "0xg1", 0, "xg1"},
        reader_case{reader::number, "12ab", 12, "ab"},
        reader_case{reader::number, "2 1\n", 2, " 1\n"},
        reader_case{reader::number, "3.5", 3, ".5"},
        // "%d" is always decimal.
        reader_case{reader::decimal, "010", 10, ""}, reader_case{reader::decimal, "0x1F", 0, "x1F"},
        reader_case{reader::decimal, "-42 ", -42, " "},
        // Beyond 32 bits: consumed whole, saturated.
        reader_case{reader::number, "2147483647", int_max, ""},
        reader_case{reader::number, "2147483648", int_max, ""},
        reader_case{reader::number, "-2147483648", int_min, ""},
        reader_case{reader::number, "-2147483649", int_min, ""},
        reader_case{reader::decimal, "99999999999999999999999999 5", int_max, " 5"},
        reader_case{reader::number, "0xFFFFFFFFFFFF", int_max, ""},
        reader_case{reader::number, "-077777777777777", int_min, ""},
        // No number: the word is discarded up to the next white space.
        reader_case{reader::number, "abc 5", none, " 5"},
        reader_case{reader::number, "+ 5", none, " 5"}, reader_case{reader::number, "-", none, ""},
        reader_case{reader::decimal, ",5\n1", none, "\n1"},
        reader_case{reader::number, "x1F", none, ""},
        // End of input, with or without white space before it.
        reader_case{reader::number, "", none, "", true},
        reader_case{reader::decimal, " \n\n", none, "", true}));

INSTANTIATE_TEST_SUITE_P(
    reals, reader_table,
    testing::Values(
        reader_case{reader::real, "1e3", 1000, ""}, reader_case{reader::real, "1,5", 1, ",5"},
        reader_case{reader::real, "0.04\n", 0.04, "\n"}, reader_case{reader::real, ".5", 0.5, ""},
        reader_case{reader::real, "5.", 5, ""}, reader_case{reader::real, "1.e5", 100000, ""},
        reader_case{reader::real, "+2.5E-1", 0.25, ""}, reader_case{reader::real, "-5", -5, ""},
        reader_case{reader::real, "-0", -0.0, ""},
        // An exponent needs a digit; otherwise the e stays.
        reader_case{reader::real, "1e", 1, "e"}, reader_case{reader::real, "1e+", 1, "e+"},
        reader_case{reader::real, "2E-x", 2, "E-x"}, reader_case{reader::real, "1..2", 1, ".2"},
        // Correct rounding, underflow to zero, overflow as no number with only the number consumed.
        reader_case{reader::real, "0.1", 0.1, ""},
        reader_case{reader::real, "9007199254740993", 9007199254740992.0, ""},
        reader_case{reader::real, "1e-400", 0.0, ""},
        reader_case{reader::real, "-1e-400", -0.0, ""},
        reader_case{reader::real, "0.000001e-320", 0.0, ""},
        reader_case{reader::real, "4e-320", 4e-320, ""},
        reader_case{reader::real, "1e999abc", none, "abc"},
        reader_case{reader::real, "-1e999", none, ""},
        reader_case{reader::real, "1000000000000000000000e300", none, ""},
        reader_case{reader::real, "1e99999999999999999999999", none, ""},
        reader_case{reader::real, "0e99999999999999999999999", 0.0, ""},
        reader_case{reader::real, "1.7976931348623157e308", 1.7976931348623157e308, ""},
        // No inf, nan or hex floats.
        reader_case{reader::real, "0x1p3", 0, "x1p3"}, reader_case{reader::real, "inf", none, ""},
        reader_case{reader::real, "nan 1", none, " 1"},
        reader_case{reader::real, ". 1", none, " 1"}, reader_case{reader::real, "-.e1", none, ""},
        reader_case{reader::real, "e5", none, ""},
        reader_case{reader::real, "\t", none, "", true}));

// A number longer than the console's buffer is read as it streams by; one byte a read makes every
// byte a boundary between reads.
TEST(readers, long_numbers_span_several_reads) {
  const std::string text =
      std::string(200000, '7') + " 5 0." + std::string(200000, '0') + "1e200000 6 +-.5";
  for (const std::size_t read_size : {std::size_t{1}, std::size_t{4096}, text.size()}) {
    memory_streams_options options;
    options.read_size = read_size;
    memory_streams io(text, options);
    console con(io);
    EXPECT_EQ(read_decimal(con), int_max);
    EXPECT_EQ(read_decimal(con), 5);
    EXPECT_EQ(read_real(con), 0.1);
    EXPECT_EQ(read_real(con), 6.0);
    EXPECT_EQ(read_real(con), std::nullopt);
    EXPECT_FALSE(con.stopped());
    EXPECT_EQ(read_real(con), std::nullopt);
    EXPECT_EQ(con.state(), console_state::input_ended);
  }
}

// Reals of many digits round as their whole text does: just below, at and above the midpoint
// between 1 and the next double (1 + 2^-53
// = 1.00000000000000011102230246251565404236316680908203125), followed by thousands of digits, and
// numbers whose zeros or exponent run to millions of digits.
TEST(readers, reals_of_any_length_round_correctly) {
  const std::string midpoint = "1.00000000000000011102230246251565404236316680908203125";
  const std::string zeros(5000, '0');
  const double above_one = 1.0000000000000002220446049250313080847263336181640625;
  struct long_case {
    std::string text;
    std::optional<double> expected;
  };
  const long_case cases[] = {
      {midpoint + zeros, 1.0},  // a tie rounds to even
      {midpoint + zeros + "1", above_one},
      {"1.00000000000000011102230246251565404236316680908203124" + std::string(5000, '9'), 1.0},
      {std::string(2'000'000, '0') + "1.5", 1.5},
      {"0." + std::string(2'000'000, '0') + "15e2000001", 1.5},
      {"1e" + std::string(2'000'000, '9'), std::nullopt},
      {"1e-" + std::string(2'000'000, '9'), 0.0},
      {"1" + std::string(2'000'000, '0') + "e-2000000", 1.0},
  };
  for (const long_case& c : cases) {
    memory_streams io(c.text + " 7");
    console con(io);
    EXPECT_EQ(read_real(con), c.expected) << c.text.substr(0, 60);
    EXPECT_EQ(con.consumed(), c.text.size());
    EXPECT_EQ(read_real(con), 7.0);
  }
}

// Numbers typed ahead on one line answer the following prompts in turn, each with its own reader.
TEST(readers, share_one_stream) {
  memory_streams io("3 2\n1.5e1 0x10 010\nabc 7");
  console con(io);
  EXPECT_EQ(read_number(con), 3);
  EXPECT_EQ(read_decimal(con), 2);
  EXPECT_EQ(read_real(con), 15.0);
  EXPECT_EQ(read_number(con), 16);
  EXPECT_EQ(read_decimal(con), 10);
  EXPECT_EQ(read_number(con), std::nullopt);
  EXPECT_FALSE(con.stopped());
  EXPECT_EQ(read_number(con), 7);
  EXPECT_EQ(read_real(con), std::nullopt);
  EXPECT_EQ(con.state(), console_state::input_ended);
  // Once the input has ended, every further read reports it at once.
  EXPECT_EQ(read_number(con), std::nullopt);
}

}  // namespace
