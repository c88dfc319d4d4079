// The shared dialogue pieces: error message, menu prompt, rule lines, screen clearing, area menu.
#include "console/kit.hpp"

#include "console/readers.hpp"

namespace {

constexpr std::string_view star_rule = "******************************************************";
constexpr std::string_view equals_rule = "======================================================\n";
static_assert(star_rule.size() == rule_width && equals_rule.size() == rule_width + 1);

}  // namespace

void write_line(console& con, std::string_view text) {
  con.write(text);
  con.write("\n");
}

void say_wrong_input(console& con) {
  write_line(con, "\nFalsche Eingabe!\a");
}

void write_menu_prompt(console& con) {
  con.write("Waehlen Sie einen Menuepunkt:\\> ");
}

void print_star_rule(console& con) {
  con.write(star_rule);
}

void print_equals_rule(console& con) {
  con.write(equals_rule);
}

void clear_screen(console& con) {
  con.clear_screen();
}

std::optional<std::int32_t> read_area_choice(console& con, std::string_view heading) {
  std::optional<std::int32_t> choice;
  while (!(choice && *choice >= 0 && *choice <= 2)) {
    write_line(con, heading);
    con.write("1\teinzelne Entfernung ermitteln\n2\tListe ausgeben\n0\tAbbrechen\n\n");
    write_menu_prompt(con);
    choice = read_decimal(con);
    if (con.stopped()) {
      return std::nullopt;
    }
  }
  return choice;
}
