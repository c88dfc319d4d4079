// Reading dates: the Gregorian calendar's leap years, the range of the orbits, and every way a
// date can be malformed.
#include "orbits/calendar.hpp"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/case_name.hpp"

namespace {

using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

struct date_case {
  const char* name;
  std::string_view text;
  date_problem problem;
};

const date_case date_cases[] = {
    {"ordinary", "2026-12-14", date_problem::none},
    {"leap_day_2000", "2000-02-29", date_problem::none},
    {"leap_day_2024", "2024-02-29", date_problem::none},
    {"no_leap_day_1900", "1900-02-29", date_problem::no_such_day},
    {"no_leap_day_2025", "2025-02-29", date_problem::no_such_day},
    {"february_30", "2026-02-30", date_problem::no_such_day},
    {"april_31", "2026-04-31", date_problem::no_such_day},
    {"month_13", "2026-13-01", date_problem::no_such_day},
    {"month_0", "2026-00-10", date_problem::no_such_day},
    {"day_0", "2026-12-00", date_problem::no_such_day},
    {"first_day", "1800-01-01", date_problem::none},
    {"last_day", "2050-12-31", date_problem::none},
    {"day_before", "1799-12-31", date_problem::out_of_range},
    {"day_after", "2051-01-01", date_problem::out_of_range},
    {"year_0", "0000-01-01", date_problem::out_of_range},
    {"empty", "", date_problem::malformed},
    {"one_digit_month", "2026-1-01", date_problem::malformed},
    {"two_digit_year", "26-12-14", date_problem::malformed},
    {"slashes", "2026/12/14", date_problem::malformed},
    {"german_order", "14.12.2026", date_problem::malformed},
    {"leading_space", " 2026-12-14", date_problem::malformed},
    {"trailing_letter", "2026-12-14x", date_problem::malformed},
    {"sign", "+026-12-14", date_problem::malformed},
    {"letter_in_day", "2026-12-1a", date_problem::malformed},
    {"time_attached", "2026-12-14T00", date_problem::malformed},
};

void PrintTo(const date_case& c, std::ostream* out) {
  *out << c.name;
}

class read_iso_date_test : public testing::TestWithParam<date_case> {};

TEST_P(read_iso_date_test, says_what_is_wrong) {
  EXPECT_EQ(read_iso_date(GetParam().text).problem, GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(cases, read_iso_date_test, testing::ValuesIn(date_cases), case_name{});

TEST(read_iso_date, reads_the_day) {
  const date_reading reading = read_iso_date("2024-02-29");
  EXPECT_EQ(reading.day, year{2024} / month{2} / day{29});
}

TEST(centuries_since_j2000, counts_from_noon_of_2000_01_01) {
  // JD 2451544.5 and JD 2461388.5 (a calculator's count of days), at 0 h UTC.
  EXPECT_DOUBLE_EQ(centuries_since_j2000(year{2000} / month{1} / day{1}), -0.5 / 36525);
  EXPECT_DOUBLE_EQ(centuries_since_j2000(year{2026} / month{12} / day{14}),
                   (2461388.5 - 2451545.0) / 36525);
  EXPECT_DOUBLE_EQ(centuries_since_j2000(year{1800} / month{1} / day{1}),
                   (2378496.5 - 2451545.0) / 36525);
}

TEST(utc_day, changes_at_midnight_utc) {
  using std::chrono::seconds;
  using std::chrono::sys_days;
  const sys_days day_14{year{2026} / month{12} / day{14}};
  EXPECT_EQ(utc_day(day_14 + seconds{86399}), year{2026} / month{12} / day{14});
  EXPECT_EQ(utc_day(day_14 + seconds{86400}), year{2026} / month{12} / day{15});
  EXPECT_EQ(utc_day(day_14 - seconds{1}), year{2026} / month{12} / day{13});
}

}  // namespace
