// The star list: tab-aligned names and constellations, right-aligned distances.
#include "stars/star_list.hpp"

#include <cstring>

#include "console/choices.hpp"
#include "console/kit.hpp"
#include "console/numbers.hpp"
#include "stars/star_table.hpp"
#include "stars/star_texts.hpp"

namespace {

// The distance column is 6 characters wide ("1800.0"); shorter figures are padded on the left.
constexpr std::size_t distance_width = 6;

void write_column(console& con, const char* text) {
  const std::size_t width = std::strlen(text);
  con.write(std::string_view(text, width));
  con.write(column_gap(width));
}

}  // namespace

void print_star_list(console& con) {
  print_star_rule(con);
  con.write("\n");
  write_line(con, star_list_heading);
  print_equals_rule(con);
  for (const star_entry& star : star_table) {
    write_column(con, star.name);
    write_column(con, star.constellation);
    write_fixed(con, static_cast<double>(star.light_years), 1, distance_width);
    con.write(" \n");
  }
  print_equals_rule(con);
  print_star_rule(con);
}
