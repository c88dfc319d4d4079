// The star list: tab-aligned names and constellations, right-aligned distances.
#include "stars/star_list.hpp"

#include <cstring>

#include "console/kit.hpp"
#include "console/numbers.hpp"
#include "stars/star_table.hpp"

namespace {

// The distance column is 6 characters wide ("1800.0"); shorter figures are padded on the left.
constexpr std::size_t distance_width = 6;

void write_column(console& con, const char* text) {
  const std::size_t width = std::strlen(text);
  con.write(std::string_view(text, width));
  con.write(column_gap(width));
}

// Right-aligns the distance to the width of its column, one decimal, then a space.
void write_distance(console& con, double light_years) {
  // Digits before the point; the distances are all at least 1 light-year.
  std::size_t digits = 1;
  for (double limit = 10; light_years >= limit; limit *= 10) {
    ++digits;
  }
  const std::size_t width = digits + 2;
  if (width < distance_width) {
    con.write(std::string_view("      ", distance_width - width));
  }
  write_fixed(con, light_years, 1);
  con.write(" \n");
}

}  // namespace

void print_star_list(console& con) {
  print_star_rule(con);
  con.write("\nStern\t\tSternbild\tEntfernung(Lichtjahre)\n");
  print_equals_rule(con);
  for (const star_entry& star : star_table) {
    write_column(con, star.name);
    write_column(con, star.constellation);
    write_distance(con, static_cast<double>(star.light_years));
  }
  print_equals_rule(con);
  print_star_rule(con);
}
