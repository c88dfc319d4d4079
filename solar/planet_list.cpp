// The planet list: names and right-aligned distances in kilometres.
#include "solar/planet_list.hpp"

#include "console/kit.hpp"
#include "solar/planet_table.hpp"

void print_planet_list(console& con) {
  print_star_rule(con);
  write_line(con, "\nPlanet\t\tEntfernung von der Sonne(Kilometer)");
  print_equals_rule(con);
  for (std::int32_t number = 1; number < sun_number; ++number) {
    const planet_entry& entry = planet(number);
    write_format(con, "%s\t\t", entry.name);
    // Right-aligned to 10 characters: Merkur has 8 digits, Venus to Jupiter 9, the rest 10.
    if (number == 1) {
      write_format(con, "  %.0f \n", entry.km);
    } else if (number <= 5) {
      write_format(con, " %.0f \n", entry.km);
    } else {
      write_format(con, "%.0f \n", entry.km);
    }
  }
  print_equals_rule(con);
  write_line(con, "Entfernungen im Durchschnitt");
  print_star_rule(con);
}
