// The star list: tab-aligned names and constellations, right-aligned distances.
#include "stars/star_list.hpp"

#include <cstring>

#include "console/kit.hpp"
#include "stars/star_table.hpp"

namespace {

// With tab stops every 8 columns, two tabs after a shorter text and one after a longer one line up
// the next column 16 places further on.
void write_column(console& con, const char* text) {
  write_format(con, std::strlen(text) < 8 ? "%s\t\t" : "%s\t", text);
}

// Right-aligns the distance to 6 characters under its heading.
void write_distance(console& con, double light_years) {
  if (light_years < 10) {
    write_format(con, "   %.1f \n", light_years);
  } else if (light_years < 100) {
    write_format(con, "  %.1f \n", light_years);
  } else if (light_years < 1000) {
    write_format(con, " %.1f \n", light_years);
  } else {
    write_format(con, "%.1f \n", light_years);
  }
}

}  // namespace

void print_star_list(console& con) {
  print_star_rule(con);
  write_line(con, "\nStern\t\tSternbild\tEntfernung(Lichtjahre)");
  print_equals_rule(con);
  for (const star_entry& star : star_table) {
    write_column(con, star.name);
    write_column(con, star.constellation);
    write_distance(con, static_cast<double>(star.light_years));
  }
  print_equals_rule(con);
  print_star_rule(con);
}
