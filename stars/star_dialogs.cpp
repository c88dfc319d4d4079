// The star dialogues: menu, selection loop and report.
#include "stars/star_dialogs.hpp"

#include <cstring>

#include "console/kit.hpp"
#include "console/numbers.hpp"
#include "console/readers.hpp"
#include "light/light_units.hpp"
#include "stars/star_list.hpp"

namespace {

// The selection menu lists the stars three to a line.
constexpr std::int32_t stars_per_line = 3;

// The stars in menu-number order as "<number> <name>" in tab-aligned columns, then the way out.
void write_star_choices(console& con) {
  con.write("\n");
  for (std::int32_t number = 1; number <= star_count; ++number) {
    const char* name = find_star(number)->name;
    write_integer(con, number);
    con.write(" ");
    con.write(name);
    if (number % stars_per_line == 0 || number == star_count) {
      con.write("\n");
    } else {
      std::size_t number_width = 1;
      for (std::int32_t rest = number; rest >= 10; rest /= 10) {
        ++number_width;
      }
      end_column(con, number_width + 1 + std::strlen(name));
    }
  }
  con.write("0 Abbruch\n");
}

void write_star_sentence(console& con, const star_entry& star) {
  con.write("\n");
  con.write(star.name);
  con.write(" im Sternbild ");
  con.write(star.constellation);
  con.write(" ist ");
}

}  // namespace

void star_menu(console& con) {
  const auto choice = read_area_choice(con, "\n\nEntfernungen von Sternen\n");
  if (choice == 1) {
    choose_star(con);
  } else if (choice == 2) {
    print_star_list(con);
  }
}

void choose_star(console& con) {
  while (!con.stopped()) {
    write_star_choices(con);
    con.write("\nWaehlen Sie ein Ziel:\\> ");
    const auto choice = read_number(con);
    if (con.stopped() || choice == 0) {
      return;
    }
    const star_entry* star = choice ? find_star(*choice) : nullptr;
    if (star == nullptr) {
      say_wrong_input(con);
    } else {
      report_star(con, *star);
    }
  }
}

void report_star(console& con, const star_entry& star) {
  const double light_years = static_cast<double>(star.light_years);
  write_star_sentence(con, star);
  write_fixed(con, light_years, 1);
  con.write(" Lichtjahre\nvon der Erde entfernt.\n\nUmrechnung in km?\t1 ja\t2 nein:\\> ");
  const auto answer = read_number(con);
  if (con.stopped() || answer == 2) {
    return;
  }
  if (answer == 1) {
    write_star_sentence(con, star);
    write_fixed(con, light_years_to_km(light_years), 3);
    con.write(" Kilometer\nvon der Erde entfernt.\n");
  } else {
    say_wrong_input(con);
  }
}
