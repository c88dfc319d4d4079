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

// "key":[{"NAME_KEY":"name","NUMBER_KEY":number},...] for every row of `table`, as `row_of` gives
// its name and number.
template <typename Table, typename Row_of>
void write_table(const char* key, const char* name_key, const char* number_key, const Table& table,
                 Row_of row_of) {
  std::printf("\"%s\":[", key);
  const char* separator = "";
  for (const auto& row : table) {
    const auto [name, number] = row_of(row);
    std::printf("%s{\"%s\":", separator, name_key);
    write_string(name);
    std::printf(",\"%s\":", number_key);
    write_number(number);
    std::printf("}");
    separator = ",";
  }
  std::printf("]");
}

struct named_number {
  std::string_view name;
  double number;
};

}  // namespace

int main() {
  std::printf("{");
  write_table("stars", "name", "light_years", star_table, [](const star_entry& star) {
    return named_number{star.name, static_cast<double>(star.light_years)};
  });
  std::printf(",");
  write_table("planets", "name", "km", planet_table, [](const planet_entry& body) {
    return named_number{body.name, body.km};
  });
  std::printf(",");
  write_table("light_units", "unit", "km", light_unit_table, [](const light_unit_row& row) {
    return named_number{row.unit, light_amount_to_km(row.factors, 1)};
  });
  std::printf("}\n");
  return std::ferror(stdout) != 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
