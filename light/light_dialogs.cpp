// The light conversion dialogues and the table of the seven light units they offer.
#include "light/light_dialogs.hpp"

#include <array>
#include <cmath>

#include "console/kit.hpp"
#include "console/readers.hpp"
#include "light/light_units.hpp"

namespace {

struct light_unit_row {
  const char* prompt;
  light_unit_factors factors;
  const char* result_format;
};

// Indexed by the unit choice minus one. The two shortest units print kilometres with two decimals;
// the longer ones print "%g", since their figures run to many digits.
constexpr std::array<light_unit_row, 7> light_unit_table{{
    {"\nWie viele Lichtsekunden moechten Sie in km umrechnen?:\\> ",
     {1, 1, 1},
     "%.1lf Lichtsekunden sind %.2lf km.\n"},
    {"\nWie viele Lichtminuten moechten Sie in km umrechnen?:\\> ",
     {seconds_per_minute, 1, 1},
     "%.1lf Lichtminuten sind %.2lf km.\n"},
    {"\nWie viele Lichtstunden moechten Sie in km umrechnen?:\\> ",
     {seconds_per_hour, 1, 1},
     "%.1lf Lichtstunden sind %g km.\n"},
    {"\nWie viele Lichttage moechten Sie in km umrechnen?:\\> ",
     {seconds_per_hour, hours_per_day, 1},
     "%.1lf Lichttage sind %g km.\n"},
    {"\nWie viele Lichtwochen moechten Sie in km umrechnen?:\\> ",
     {seconds_per_hour, hours_per_day, days_per_week},
     "%.1lf Lichtwochen sind %g km.\n"},
    {"\nWie viele Lichtmonate moechten Sie in km umrechnen?:\\> ",
     {seconds_per_hour, hours_per_day, days_per_month},
     "%.1lf Lichtmonate sind %g km.\n"},
    {"\nWie viele Lichtjahre moechten Sie in km umrechnen?:\\> ", light_year_factors,
     "%.1lf Lichtjahre sind %g km.\n"},
}};

}  // namespace

void light_to_km_dialog(console& con) {
  write_text(con, "\nEntfernungen, die das Licht zuruecklegt in\n");
  write_text(con,
             "1 Sekunden\t2 Minuten\t3 Stunden\n4 Tagen\t\t5 Wochen\t6 Monaten\n"
             "7 Jahren\t0 Abbruch\n");
  write_text(con, "Ihre Auswahl:\\> ");
  const auto choice = read_number(con);
  if (stopped(con) || choice == 0) {
    return;
  }
  if (!choice || *choice < 0 || *choice > static_cast<int>(light_unit_table.size())) {
    say_wrong_input(con);
    return;
  }
  const light_unit_row& row = light_unit_table[static_cast<std::size_t>(*choice - 1)];
  write_text(con, row.prompt);
  const auto amount = read_real(con);
  if (stopped(con)) {
    return;
  }
  // An unreadable amount, or one whose kilometres exceed a double, converts to nothing sensible.
  const double km = amount ? light_amount_to_km(row.factors, *amount) : 0.0;
  if (!amount || !std::isfinite(km)) {
    say_wrong_input(con);
    return;
  }
  write_format(con, row.result_format, *amount, km);
}

void km_to_light_dialog(console& con) {
  write_text(con, "\nGeben Sie eine Entfernung in Kilometern ein:\\> ");
  const auto distance = read_real(con);
  if (stopped(con)) {
    return;
  }
  const auto units = distance ? split_light_units(*distance) : std::nullopt;
  if (!units) {
    // Unreadable, or 2^32 light-years and more, which the year count cannot hold.
    say_wrong_input(con);
    return;
  }
  write_format(con, "\nDie Entfernung betraegt\n%u Lichtjahre\n", units->years);
  write_format(con, "%u Lichtmonate\n", units->months);
  write_format(con, "%u Lichtwochen\n", units->weeks);
  write_format(con, "%u Lichttage\n", units->days);
  write_format(con, "%u Lichtstunden\n", units->hours);
  write_format(con, "%u Lichtminuten\n", units->minutes);
  write_format(con, "%lf Lichtsekunden\n", units->seconds);
}
