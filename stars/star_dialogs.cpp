// The star dialogues: menu, selection loop and report.
#include "stars/star_dialogs.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/kit.hpp"
#include "console/numbers.hpp"
#include "console/readers.hpp"
#include "light/light_units.hpp"
#include "stars/star_list.hpp"

namespace {

// The selection menu lists the stars three to a line.
constexpr std::int32_t stars_per_line = 3;

// The selection menu: the stars in menu-number order as "<number> <name>" in tab-aligned columns,
// then the way out. It is put together once, by the compiler: composing it into `out` (or only
// counting its length when `out` is null) returns its length.
constexpr std::size_t compose_star_choices(char* out) {
  std::size_t length = 0;
  const auto put = [&](std::string_view text) {
    if (out != nullptr) {
      std::copy(text.begin(), text.end(), out + length);
    }
    length += text.size();
  };
  put("\n");
  for (std::int32_t number = 1; number <= star_count; ++number) {
    char digits[12] = {};
    std::size_t count = 0;
    for (std::int32_t rest = number; rest > 0; rest /= 10) {
      ++count;
    }
    for (std::int32_t rest = number, at = static_cast<std::int32_t>(count); rest > 0; rest /= 10) {
      digits[--at] = static_cast<char>('0' + rest % 10);
    }
    const std::string_view name = find_star(number)->name;
    put(std::string_view(digits, count));
    put(" ");
    put(name);
    if (number % stars_per_line == 0 || number == star_count) {
      put("\n");
    } else {
      put(column_gap(count + 1 + name.size()));
    }
  }
  put("0 Abbruch\n\nWaehlen Sie ein Ziel:\\> ");
  return length;
}

constexpr auto star_choices = [] {
  std::array<char, compose_star_choices(nullptr)> text{};
  compose_star_choices(text.data());
  return text;
}();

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
    con.write(std::string_view(star_choices.data(), star_choices.size()));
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
