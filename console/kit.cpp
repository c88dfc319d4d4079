// The shared dialogue pieces: error message, rule lines, screen clearing.
#include "console/kit.hpp"

#include <string>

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
