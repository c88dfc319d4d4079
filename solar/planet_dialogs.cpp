// The planet dialogues: menu, selection loop and report.
#include "solar/planet_dialogs.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/kit.hpp"
#include "console/numbers.hpp"
#include "console/readers.hpp"
#include "light/light_units.hpp"
#include "solar/planet_list.hpp"
#include "solar/planet_table.hpp"

namespace {

// The bodies in lower case, the Sun last, composed once by the compiler.
constexpr auto planet_choices = compose_choices(
    sun_number, [](std::int32_t number) { return planet(number).name; }, name_case::lower,
    "Abbrechen");

bool in_range(std::optional<std::int32_t> number, std::int32_t low, std::int32_t high) {
  return number && *number >= low && *number <= high;
}

// Asks whether the light travel time is wanted; every answer but 1 means no.
bool wants_light_time(console& con) {
  write_prompt(con,
               "\nMoechten Sie wissen, wie lange das Licht fuer diese Entfernung braucht?\n"
               "1 ja\t2 nein");
  return read_number(con) == 1 && !con.stopped();
}

// "<h> Stunden,\n <m> Minuten und <s> Sekunden" with `between` after "Stunden,".
void write_light_time(console& con, const light_time& time, std::string_view between) {
  write_integer(con, time.hours);
  con.write(" Stunden,");
  con.write(between);
  write_integer(con, time.minutes);
  con.write(" Minuten und ");
  write_fixed(con, time.seconds, 6);
  con.write(" Sekunden");
}

// The distances of two different bodies numbered 1 to 10, near below far, and their light times.
void report_planet_pair(console& con, std::int32_t near, std::int32_t far) {
  const planet_entry& inner = planet(near);
  if (far == sun_number) {
    con.write("\nDie mittlere Entfernung des Planeten ");
    con.write(inner.name);
    con.write(" zur Sonne betr\xE4gt ");
    write_fixed(con, inner.km, 0);
    con.write(" km\n");
    if (wants_light_time(con)) {
      con.write("\nDas Licht braucht fuer die Entfernung des Planeten ");
      con.write(inner.name);
      con.write(" zur Sonne ");
      write_light_time(con, light_time_for(inner.km), "\n ");
      con.write("\n");
    }
    return;
  }
  const planet_entry& outer = planet(far);
  const double conjunction = outer.km - inner.km;
  const double opposition = inner.km + outer.km;
  con.write("\nDie Entfernung zwischen ");
  con.write(inner.name);
  con.write(" und ");
  con.write(outer.name);
  con.write(" liegt zwischen ");
  write_fixed(con, conjunction, 0);
  con.write(" km\nin Konjunktion\nund ");
  write_fixed(con, opposition, 0);
  con.write(" km in Opposition.\n");
  if (wants_light_time(con)) {
    con.write("\nDas Licht braucht fuer diese Entfernungen ");
    write_light_time(con, light_time_for(conjunction), "\n ");
    con.write(" bzw.\n");
    write_light_time(con, light_time_for(opposition), " ");
    con.write(".\n");
  }
}

// Asks for a start and a target and reports their distance, until the user leaves with 0.
void choose_planets(console& con) {
  while (!con.stopped()) {
    con.write("\nEntfernungen in unserem Sonnensystem\n");
    con.write(planet_choices.view());
    write_prompt(con, "\nBitte waehlen Sie einen Startplaneten aus");
    // Both numbers are asked for before either is looked at.
    const auto start = read_number(con);
    if (con.stopped()) {
      return;
    }
    write_prompt(con, "\nBitte waehlen Sie einen Zielplaneten aus");
    const auto target = read_number(con);
    if (con.stopped()) {
      return;
    }
    // Equality comes first: two equal numbers give 0 km even when they are 0 or out of range, and
    // then end the selection unless they name a body. An unreadable entry equals nothing.
    if (start && target && *start == *target) {
      con.write("\nDie Entfernung betraegt 0 km.\n");
      if (!in_range(start, 1, sun_number)) {
        return;
      }
    } else if (!in_range(start, 0, sun_number) || !in_range(target, 0, sun_number)) {
      say_wrong_input(con);
    } else if (*start == 0 || *target == 0) {
      return;
    } else {
      report_planet_pair(con, std::min(*start, *target), std::max(*start, *target));
    }
  }
}

}  // namespace

void planet_menu(console& con) {
  const auto choice = read_menu_choice(con,
                                       "\n\nDie Planeten des Sonnensystems\n"
                                       "\n1\teinzelne Entfernung ermitteln\n2\tListe ausgeben"
                                       "\n0\tAbbrechen\n\n",
                                       2);
  if (choice == 1) {
    choose_planets(con);
  } else if (choice == 2) {
    print_planet_list(con);
  }
}
