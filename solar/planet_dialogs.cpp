// The planet dialogues: menu, selection loop and report.
#include "solar/planet_dialogs.hpp"

#include <algorithm>
#include <optional>

#include "console/kit.hpp"
#include "console/readers.hpp"
#include "light/light_units.hpp"
#include "solar/planet_list.hpp"
#include "solar/planet_table.hpp"

namespace {

bool in_range(std::optional<std::int32_t> number, std::int32_t low, std::int32_t high) {
  return number && *number >= low && *number <= high;
}

// Asks whether the light travel time is wanted; every answer but 1 means no.
bool wants_light_time(console& con) {
  write_text(con,
             "\nMoechten Sie wissen, wie lange das Licht fuer diese Entfernung braucht?\n"
             "1 ja\t2 nein:\\> ");
  return read_number(con) == 1 && !stopped(con);
}

}  // namespace

void planet_menu(console& con) {
  const auto choice = read_area_choice(con, "\n\nDie Planeten des Sonnensystems\n");
  if (choice == 1) {
    choose_planets(con);
  } else if (choice == 2) {
    print_planet_list(con);
  }
}

void choose_planets(console& con) {
  while (!stopped(con)) {
    write_text(con, "\nEntfernungen in unserem Sonnensystem\n");
    write_text(con, "1 merkur\t2 venus\t\t3 erde\n4 mars\t\t5 jupiter\t6 saturn\n");
    write_text(con, "7 uranus\t8 neptun\t9 pluto\n10 sonne\t0 Abbrechen\n");
    // Both numbers are asked for before either is looked at.
    write_text(con, "\nBitte waehlen Sie einen Startplaneten aus:\\> ");
    const auto start = read_number(con);
    if (stopped(con)) {
      return;
    }
    write_text(con, "\nBitte waehlen Sie einen Zielplaneten aus:\\> ");
    const auto target = read_number(con);
    if (stopped(con)) {
      return;
    }
    // Equality comes first: two equal numbers give 0 km even when they are 0 or out of range, and
    // then end the selection unless they name a body. An unreadable entry equals nothing.
    if (start && target && *start == *target) {
      write_text(con, "\nDie Entfernung betraegt 0 km.\n");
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

void report_planet_pair(console& con, std::int32_t near, std::int32_t far) {
  const planet_entry& inner = planet(near);
  if (far == sun_number) {
    write_format(con, "\nDie mittlere Entfernung des Planeten %s zur Sonne betr\xE4gt %.0lf km\n",
                 inner.name, inner.km);
    if (wants_light_time(con)) {
      const light_time time = light_time_for(inner.km);
      write_format(con,
                   "\nDas Licht braucht fuer die Entfernung des Planeten %s zur Sonne %i Stunden,\n"
                   " %i Minuten und %lf Sekunden\n",
                   inner.name, time.hours, time.minutes, time.seconds);
    }
    return;
  }
  const planet_entry& outer = planet(far);
  const double conjunction = outer.km - inner.km;
  const double opposition = inner.km + outer.km;
  write_format(con,
               "\nDie Entfernung zwischen %s und %s liegt zwischen %.0lf km\nin Konjunktion\n"
               "und %.0lf km in Opposition.\n",
               inner.name, outer.name, conjunction, opposition);
  if (wants_light_time(con)) {
    const light_time near_time = light_time_for(conjunction);
    write_format(con,
                 "\nDas Licht braucht fuer diese Entfernungen %i Stunden,\n"
                 " %i Minuten und %lf Sekunden bzw.\n",
                 near_time.hours, near_time.minutes, near_time.seconds);
    const light_time far_time = light_time_for(opposition);
    write_format(con, "%i Stunden, %i Minuten und %lf Sekunden.\n", far_time.hours,
                 far_time.minutes, far_time.seconds);
  }
}
