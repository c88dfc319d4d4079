// Reading and checking the days of the orbits, and the time from J2000 to a day.
#include "orbits/calendar.hpp"

#include <cstddef>
#include <cstdio>

namespace {

// The value of the decimal digits `text`, or -1 when one of them is no digit.
int digits_value(std::string_view text) {
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return -1;
    }
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

date_reading read_iso_date(std::string_view text) {
  constexpr std::size_t iso_length = 10;  // JJJJ-MM-TT
  if (text.size() != iso_length || text[4] != '-' || text[7] != '-') {
    return {{}, date_problem::malformed};
  }
  const int year = digits_value(text.substr(0, 4));
  const int month = digits_value(text.substr(5, 2));
  const int day = digits_value(text.substr(8, 2));
  if (year < 0 || month < 0 || day < 0) {
    return {{}, date_problem::malformed};
  }
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) {
    return {{}, date_problem::no_such_day};
  }
  return {date, check_orbit_range(date)};
}

std::string iso_day(std::chrono::year_month_day day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return text;
}

date_problem check_orbit_range(std::chrono::year_month_day day) {
  const bool inside = day >= first_orbit_day && day <= last_orbit_day;
  return inside ? date_problem::none : date_problem::out_of_range;
}

std::chrono::year_month_day utc_day(std::chrono::system_clock::time_point now) {
  return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(now)};
}

double centuries_since_j2000(std::chrono::year_month_day day) {
  // 2000-01-01 at 0 h is JD 2451544.5, half a day before J2000.
  constexpr std::chrono::sys_days j2000_midnight{std::chrono::year{2000} / std::chrono::January /
                                                 1};
  constexpr double days_per_century = 36525;
  const auto days = (std::chrono::sys_days{day} - j2000_midnight).count();
  return (static_cast<double>(days) - 0.5) / days_per_century;
}
