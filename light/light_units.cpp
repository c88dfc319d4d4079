// The light arithmetic: conversions and splits of distances into light units.
#include "light/light_units.hpp"

#include <cmath>
#include <limits>

namespace {

// Splits off as many whole units as `rest` holds; the rest keeps what is left.
std::uint32_t take_whole(double& rest, double unit_km, double unit_seconds) {
  if (!(rest >= unit_km)) {
    return 0;
  }
  const double count = std::trunc(rest / unit_km);
  // The product of count and seconds is formed in double precision, where it cannot wrap around.
  rest -= speed_of_light * (count * unit_seconds);
  return static_cast<std::uint32_t>(count);
}

}  // namespace

double light_amount_to_km(const light_unit_factors& factors, double amount) {
  return speed_of_light * (factors[2] * (factors[1] * (factors[0] * amount)));
}

double light_years_to_km(double light_years) {
  return light_amount_to_km(light_year_factors, light_years);
}

light_time light_time_for(double km) {
  light_time time;
  double rest = km;
  if (rest >= light_hour_km) {
    time.hours = static_cast<std::int32_t>(rest / light_hour_km);
    rest -= speed_of_light * (time.hours * seconds_per_hour);
  }
  if (rest >= light_minute_km) {
    time.minutes = static_cast<std::int32_t>(rest / light_minute_km);
    rest -= speed_of_light * (time.minutes * seconds_per_minute);
  }
  time.seconds = rest / speed_of_light;
  return time;
}

std::optional<light_units> split_light_units(double km) {
  constexpr double count_limit = std::numeric_limits<std::uint32_t>::max();
  if (!(std::trunc(km / light_year_km) <= count_limit)) {
    return std::nullopt;
  }
  light_units units;
  double rest = km;
  units.years = take_whole(rest, light_year_km, seconds_per_year);
  units.months = take_whole(rest, light_month_km, seconds_per_month);
  units.weeks = take_whole(rest, light_week_km, seconds_per_week);
  units.days = take_whole(rest, light_day_km, seconds_per_day);
  units.hours = take_whole(rest, light_hour_km, seconds_per_hour);
  units.minutes = take_whole(rest, light_minute_km, seconds_per_minute);
  if (rest > 0) {
    units.seconds = rest / speed_of_light;
  }
  return units;
}
