// The number writers against figures written out by hand (worked out with a correctly rounding
// formatter outside the program), on every build, and against the C library's printf, which
// defines the formats they stand for. The WebAssembly build formats with snprintf itself, so there
// only the written-out figures can catch a fault.
#include "console/numbers.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cstddef>
#include <cstdio>
#include <iterator>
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

struct fixed_case {
  double value;
  std::array<const char*, 5> decimals_0_1_2_3_6;
};

// Halves that round to even or away depending on the double's true value, and figures of the
// dialogues.
const fixed_case fixed_cases[] = {
    {0.0, {"0", "0.0", "0.00", "0.000", "0.000000"}},
    {-0.0, {"-0", "-0.0", "-0.00", "-0.000", "-0.000000"}},
    {0.04, {"0", "0.0", "0.04", "0.040", "0.040000"}},
    {0.05, {"0", "0.1", "0.05", "0.050", "0.050000"}},
    {0.25, {"0", "0.2", "0.25", "0.250", "0.250000"}},
    {0.35, {"0", "0.3", "0.35", "0.350", "0.350000"}},
    {2.5, {"2", "2.5", "2.50", "2.500", "2.500000"}},
    {9.95, {"10", "9.9", "9.95", "9.950", "9.950000"}},
    {99.95, {"100", "100.0", "99.95", "99.950", "99.950000"}},
    {299792.46, {"299792", "299792.5", "299792.46", "299792.460", "299792.460000"}},
    {17987547.6, {"17987548", "17987547.6", "17987547.60", "17987547.600", "17987547.600000"}},
    {123456.5, {"123456", "123456.5", "123456.50", "123456.500", "123456.500000"}},
    {999999.5, {"1000000", "999999.5", "999999.50", "999999.500", "999999.500000"}},
    {1e-5, {"0", "0.0", "0.00", "0.000", "0.000010"}},
    {9460528499561.357,
     {"9460528499561", "9460528499561.4", "9460528499561.36", "9460528499561.357",
      "9460528499561.357422"}},
    {-1.5, {"-2", "-1.5", "-1.50", "-1.500", "-1.500000"}},
    {-20.346139, {"-20", "-20.3", "-20.35", "-20.346", "-20.346139"}},
    {4.300000190734863, {"4", "4.3", "4.30", "4.300", "4.300000"}},
    {321657968985086.188,
     {"321657968985086", "321657968985086.2", "321657968985086.19", "321657968985086.188",
      "321657968985086.187500"}},
    {4.9e-324, {"0", "0.0", "0.00", "0.000", "0.000000"}},
};

TEST(numbers, fixed_point_as_written_out) {
  constexpr int decimals[] = {0, 1, 2, 3, 6};
  for (const fixed_case& c : fixed_cases) {
    for (std::size_t i = 0; i < std::size(decimals); ++i) {
      EXPECT_EQ(written([&](console& con) { write_fixed(con, c.value, decimals[i]); }),
                c.decimals_0_1_2_3_6[i])
          << decimals[i] << " decimals of " << c.value;
    }
  }
}

struct general_case {
  double value;
  const char* shown;
};

const general_case general_cases[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {0.0001, "0.0001"},
    {1e-5, "1e-05"},
    {1.0, "1"},
    {123456.5, "123456"},
    {999999.5, "1e+06"},
    {1079252856.0, "1.07925e+09"},
    {1e15, "1e+15"},
    {9460528499561.357, "9.46053e+12"},
    {-20.346139, "-20.3461"},
    {1e300, "1e+300"},
    {1.7976931348623157e308, "1.79769e+308"},
    {2.2250738585072014e-308, "2.22507e-308"},
    {4.9e-324, "4.94066e-324"},
    {130589595576, "1.3059e+11"},
    {94605284995613.568, "9.46053e+13"},
};

TEST(numbers, general_form_as_written_out) {
  for (const general_case& c : general_cases) {
    EXPECT_EQ(written([&](console& con) { write_general(con, c.value); }), c.shown) << c.value;
  }
}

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
