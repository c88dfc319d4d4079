// Writes the program's tables as JSON for the web page's picture: the stars with their distances
// in light-years (the float widened, as the program widens it), the planets and the Sun with their
// mean distances from the Sun, and the light units with the kilometres of one unit, computed as the
// program computes them. The build runs it and gives its output to the page, so that the page
// holds no second copy of any figure.
#include <cstdio>
#include <string_view>

#include "light/light_unit_table.hpp"
#include "light/light_units.hpp"
#include "solar/planet_table.hpp"
#include "stars/star_table.hpp"

namespace {

// The tables' texts are ASCII letters, digits, spaces and dots; quotes and backslashes are
// escaped all the same.
void write_string(std::string_view text) {
  std::putchar('"');
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      std::putchar('\\');
    }
    std::putchar(c);
  }
  std::putchar('"');
}

// Every double read back as the same double.
void write_number(double value) {
  std::printf("%.17g", value);
}

}  // namespace

int main() {
  std::printf("{\"stars\":[");
  const char* separator = "";
  for (const star_entry& star : star_table) {
    std::printf("%s{\"name\":", separator);
    write_string(star.name);
    std::printf(",\"light_years\":");
    write_number(static_cast<double>(star.light_years));
    std::printf("}");
    separator = ",";
  }
  std::printf("],\"planets\":[");
  separator = "";
  for (const planet_entry& body : planet_table) {
    std::printf("%s{\"name\":", separator);
    write_string(body.name);
    std::printf(",\"km\":");
    write_number(body.km);
    std::printf("}");
    separator = ",";
  }
  std::printf("],\"light_units\":[");
  separator = "";
  for (const light_unit_row& row : light_unit_table) {
    std::printf("%s{\"unit\":", separator);
    write_string(row.unit);
    std::printf(",\"km\":");
    write_number(light_amount_to_km(row.factors, 1));
    std::printf("}");
    separator = ",";
  }
  std::printf("]}\n");
  return std::ferror(stdout) != 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
