// The light submenu, the conversion dialogues and the table of the seven light units they offer.
#include "light/light_dialogs.hpp"

#include <array>
#include <cmath>
#include <string_view>

#include "console/kit.hpp"
#include "console/numbers.hpp"
#include "console/readers.hpp"
#include "light/light_units.hpp"

namespace {

// "%g" in place of a number of decimals.
constexpr int general_form = -1;

struct light_unit_row {
  std::string_view prompt;
  light_unit_factors factors;
  std::string_view unit;  // in the result "<amount> <unit> sind <km> km."
  int km_decimals;
};

// Indexed by the unit choice minus one. The two shortest units print kilometres with two decimals;
// the longer ones print "%g", since their figures run to many digits.
constexpr std::array<light_unit_row, 7> light_unit_table{{
    {"\nWie viele Lichtsekunden moechten Sie in km umrechnen?:\\> ", {1, 1, 1}, "Lichtsekunden", 2},
    {"\nWie viele Lichtminuten moechten Sie in km umrechnen?:\\> ",
     {seconds_per_minute, 1, 1},
     "Lichtminuten",
     2},
    {"\nWie viele Lichtstunden moechten Sie in km umrechnen?:\\> ",
     {seconds_per_hour, 1, 1},
     "Lichtstunden",
     general_form},
    {"\nWie viele Lichttage moechten Sie in km umrechnen?:\\> ",
     {seconds_per_hour, hours_per_day, 1},
     "Lichttage",
     general_form},
    {"\nWie viele Lichtwochen moechten Sie in km umrechnen?:\\> ",
     {seconds_per_hour, hours_per_day, days_per_week},
     "Lichtwochen",
     general_form},
    {"\nWie viele Lichtmonate moechten Sie in km umrechnen?:\\> ",
     {seconds_per_hour, hours_per_day, days_per_month},
     "Lichtmonate",
     general_form},
    {"\nWie viele Lichtjahre moechten Sie in km umrechnen?:\\> ", light_year_factors, "Lichtjahre",
     general_form},
}};

// The names of the counts of a kilometre split, largest first, each on a line after its count.
constexpr std::array<std::string_view, 6> count_lines{
    " Lichtjahre\n", " Lichtmonate\n",  " Lichtwochen\n",
    " Lichttage\n",  " Lichtstunden\n", " Lichtminuten\n",
};

}  // namespace

void light_menu(console& con) {
  con.write(
      "\n1\tLichtentfernung in Kilometer umrechnen"
      "\n2\tKilometer in Lichtentfernung umrechnen\n0\tAbbruch\n\n");
  write_menu_prompt(con);
  const auto choice = read_number(con);
  if (con.stopped() || choice == 0) {
    return;
  }
  if (choice == 1) {
    light_to_km_dialog(con);
  } else if (choice == 2) {
    km_to_light_dialog(con);
  } else {
    say_wrong_input(con);
  }
}

void light_to_km_dialog(console& con) {
  con.write(
      "\nEntfernungen, die das Licht zuruecklegt in\n"
      "1 Sekunden\t2 Minuten\t3 Stunden\n4 Tagen\t\t5 Wochen\t6 Monaten\n"
      "7 Jahren\t0 Abbruch\nIhre Auswahl:\\> ");
  const auto choice = read_number(con);
  if (con.stopped() || choice == 0) {
    return;
  }
  if (!choice || *choice < 0 || *choice > static_cast<int>(light_unit_table.size())) {
    say_wrong_input(con);
    return;
  }
  const light_unit_row& row = light_unit_table[static_cast<std::size_t>(*choice - 1)];
  con.write(row.prompt);
  const auto amount = read_real(con);
  if (con.stopped()) {
    return;
  }
  // An unreadable amount, or one whose kilometres exceed a double, converts to nothing sensible.
  const double km = amount ? light_amount_to_km(row.factors, *amount) : 0.0;
  if (!amount || !std::isfinite(km)) {
    say_wrong_input(con);
    return;
  }
  write_fixed(con, *amount, 1);
  con.write(" ");
  con.write(row.unit);
  con.write(" sind ");
  if (row.km_decimals == general_form) {
    write_general(con, km);
  } else {
    write_fixed(con, km, row.km_decimals);
  }
  con.write(" km.\n");
}

void km_to_light_dialog(console& con) {
  con.write("\nGeben Sie eine Entfernung in Kilometern ein:\\> ");
  const auto distance = read_real(con);
  if (con.stopped()) {
    return;
  }
  const auto units = distance ? split_light_units(*distance) : std::nullopt;
  if (!units) {
    // Unreadable, or 2^32 light-years and more, which the year count cannot hold.
    say_wrong_input(con);
    return;
  }
  con.write("\nDie Entfernung betraegt\n");
  const std::array<std::uint32_t, 6> counts{units->years, units->months, units->weeks,
                                            units->days,  units->hours,  units->minutes};
  for (std::size_t i = 0; i < counts.size(); ++i) {
    write_integer(con, counts[i]);
    con.write(count_lines[i]);
  }
  write_fixed(con, units->seconds, 6);
  con.write(" Lichtsekunden\n");
}
