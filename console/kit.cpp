// The shared dialogue pieces: error message, rule lines, screen clearing, area menu.
#include "console/kit.hpp"

#include <string>

#include "console/readers.hpp"

void say_wrong_input(console& con) {
  write_line(con, "\nFalsche Eingabe!\a");
}

void print_star_rule(console& con) {
  write_text(con, std::string(rule_width, '*'));
}

void print_equals_rule(console& con) {
  write_line(con, std::string(rule_width, '='));
}

void clear_screen(console& con) {
  if (con.terminal) {
    // Cursor home, then erase the whole screen: understood by every terminal in use today, and
    // unlike running a shell command it cannot fail or be redirected.
    write_text(con, "\x1b[H\x1b[2J");
  }
}

std::optional<std::int32_t> read_area_choice(console& con, std::string_view heading) {
  std::optional<std::int32_t> choice;
  while (!(choice && *choice >= 0 && *choice <= 2)) {
    write_line(con, heading);
    write_line(con, "1\teinzelne Entfernung ermitteln");
    write_line(con, "2\tListe ausgeben");
    write_line(con, "0\tAbbrechen\n");
    write_text(con, "Waehlen Sie einen Menuepunkt:\\> ");
    choice = read_decimal(con);
    if (stopped(con)) {
      return std::nullopt;
    }
  }
  return choice;
}
