// The light arithmetic against figures worked out by hand and with a calculator. Seconds are
// compared as the dialogues print them ("%lf", six decimals), which is what a reader of the program
// sees.
#include "light/light_units.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string six_decimals(double seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%f", seconds);
  return text;
}

struct time_case {
  double km;
  std::int32_t hours;
  std::int32_t minutes;
  const char* seconds;
};

TEST(light_time_for, splits_into_hours_minutes_and_seconds) {
  const time_case cases[] = {
      {150000000, 0, 8, "20.346139"},    // Earth from the Sun
      {5900000000, 5, 28, "0.281485"},   // Pluto from the Sun
      {50000000, 0, 2, "46.782046"},     // Mercury and Venus in conjunction
      {10398000000, 9, 38, "3.994387"},  // Neptune and Pluto in opposition
      {1079252856, 1, 0, "0.000000"},    // exactly one light-hour
      {17987547.6, 0, 1, "0.000000"},    // exactly one light-minute
      {0, 0, 0, "0.000000"},
      {-5, 0, 0, "-0.000017"},  // no unit is taken from a negative distance
  };
  for (const time_case& c : cases) {
    const light_time time = light_time_for(c.km);
    EXPECT_EQ(time.hours, c.hours) << c.km;
    EXPECT_EQ(time.minutes, c.minutes) << c.km;
    EXPECT_EQ(six_decimals(time.seconds), c.seconds) << c.km;
  }
}

struct split_case {
  double km;
  light_units expected;
  const char* seconds;
};

TEST(split_light_units, takes_whole_units_largest_first) {
  const split_case cases[] = {
      {1e13, {1, 0, 2, 6, 19, 51, 0}, "23.217285"},
      {1e9, {0, 0, 0, 0, 0, 55, 0}, "35.640930"},
      {300000, {}, "1.000692"},
      {384400, {}, "1.282220"},  // the Moon
      {0, {}, "0.000000"},
      {-5, {}, "0.000000"},
      // The year's seconds are the product 365.2422 * 86400; the literal 31556926.08 would leave
      // other seconds here.
      {1e18, {105702, 4, 0, 4, 4, 20, 0}, "20.359231"},
      // Just below 2^32 light-years the count still fits.
      {light_year_km * 4294967295.5, {4294967295u, 6, 0, 2, 14, 54, 0}, "38.692680"},
  };
  for (const split_case& c : cases) {
    const std::optional<light_units> units = split_light_units(c.km);
    ASSERT_TRUE(units) << c.km;
    EXPECT_EQ(units->years, c.expected.years) << c.km;
    EXPECT_EQ(units->months, c.expected.months) << c.km;
    EXPECT_EQ(units->weeks, c.expected.weeks) << c.km;
    EXPECT_EQ(units->days, c.expected.days) << c.km;
    EXPECT_EQ(units->hours, c.expected.hours) << c.km;
    EXPECT_EQ(units->minutes, c.expected.minutes) << c.km;
    EXPECT_EQ(six_decimals(units->seconds), c.seconds) << c.km;
  }
}

TEST(split_light_units, refuses_counts_beyond_32_bits) {
  EXPECT_FALSE(split_light_units(light_year_km * 4294967296.0));
  EXPECT_FALSE(split_light_units(4.1e22));
  EXPECT_FALSE(split_light_units(1.7976931348623157e308));
}

TEST(light_years_to_km, multiplies_out_a_light_year) {
  EXPECT_DOUBLE_EQ(light_years_to_km(1), 9460528499561.357);
  EXPECT_EQ(light_years_to_km(1), light_year_km);
  // Bungula: the float 4.3 is 4.300000190734863, and the kilometres follow it.
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", light_years_to_km(static_cast<double>(4.3f)));
  EXPECT_STREQ(text, "40680274352566.445");
}

TEST(light_units, unit_lengths) {
  EXPECT_EQ(light_minute_km, 17987547.6);
  EXPECT_EQ(light_hour_km, 1079252856.0);
  EXPECT_EQ(light_day_km, 25902068544.0);
  EXPECT_EQ(light_week_km, 181314479808.0);
  EXPECT_EQ(light_month_km, 777062056320.0);
  EXPECT_EQ(seconds_per_year, 31556926.080000002);
}

}  // namespace
