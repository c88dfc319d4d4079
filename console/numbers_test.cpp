// The number writers against the C library's printf, which defines the formats they stand for.
#include "console/numbers.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>
#include <string>

#include "platform/memory_streams.hpp"

namespace {

std::string printed(const char* format, double value) {
  char text[400];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

template <typename writer>
std::string written(writer write) {
  memory_streams io("");
  console con(io);
  write(con);
  con.flush();
  return io.output();
}

// Values where formatting goes wrong if it goes wrong at all: halves, the largest and smallest
// doubles, negative zero, and the figures the dialogues print.
constexpr double values[] = {
    0.0,
    -0.0,
    0.04,
    0.05,
    0.25,
    0.35,
    1.0,
    2.5,
    9.95,
    99.95,
    299792.46,
    17987547.6,
    1079252856.0,
    123456.5,
    999999.5,
    1e-5,
    0.0001,
    1e15,
    9460528499561.357,
    -1.5,
    -20.346139,
    4.300000190734863,
    1e300,
    DBL_MAX,
    DBL_MIN,
    4.9e-324,
    321657968985086.188,
    58000000,
    5900000000,
};

TEST(numbers, fixed_point_matches_printf) {
  for (const double value : values) {
    for (const int decimals : {0, 1, 2, 3, 6}) {
      const std::string format = "%." + std::to_string(decimals) + "f";
      EXPECT_EQ(written([&](console& con) { write_fixed(con, value, decimals); }),
                printed(format.c_str(), value))
          << format << " of " << value;
    }
  }
}

TEST(numbers, right_aligned_fixed_point_matches_printf) {
  for (const double value : {1.5, 4.300000190734863, 1800.0, 58000000.0, 5900000000.0, -2.25}) {
    EXPECT_EQ(written([&](console& con) { write_fixed(con, value, 1, 6); }),
              printed("%6.1f", value));
    EXPECT_EQ(written([&](console& con) { write_fixed(con, value, 0, 10); }),
              printed("%10.0f", value));
  }
}

TEST(numbers, general_form_matches_printf) {
  for (const double value : values) {
    EXPECT_EQ(written([&](console& con) { write_general(con, value); }), printed("%g", value))
        << value;
  }
  // The figure the light-hour row prints, in the exponent notation of printf.
  EXPECT_EQ(written([](console& con) { write_general(con, 1079252856.0); }), "1.07925e+09");
}

TEST(numbers, integers) {
  EXPECT_EQ(written([](console& con) {
              write_integer(con, 0);
              write_integer(con, -2147483648);
              write_integer(con, 4294967295);
            }),
            "0-21474836484294967295");
}

}  // namespace
