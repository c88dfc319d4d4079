// The start screen and the main loop.
#include "app/main_menu.hpp"

#include "console/kit.hpp"
#include "console/readers.hpp"
#include "light/light_dialogs.hpp"
#include "solar/planet_dialogs.hpp"
#include "stars/star_dialogs.hpp"

namespace {

void show_start_screen(console& con) {
  con.clear_screen();
  print_star_rule(con);
  con.write("\n");
  write_framed_line(con, "Dieses Programm soll eine Vorstellung der Entfernung");
  write_framed_line(con, "der Himmelskoerper in unserer Umgebung vermitteln");
  write_framed_line(con, "und so dazu beitragen, uns selbst besser zu orten.");
  print_star_rule(con);
  con.write("\n");
}

}  // namespace

void main_menu(console& con) {
  show_start_screen(con);
  while (!con.stopped()) {
    con.write(
        "\n\nEntfernungen im Weltraum\n"
        "\n1\tEntfernungen unserer Sonne zu einer anderen Sonne"
        "\n2\tEntfernungen innerhalb unseres Sonnensystems"
        "\n3\tLichtentfernungen\n0\tBeenden\n\n\n");
    write_menu_prompt(con);
    const auto choice = read_number(con);
    if (con.stopped() || choice == 0) {
      return;
    }
    if (!choice || *choice < 0 || *choice > 3) {
      say_wrong_input(con);
    } else if (*choice == 1) {
      star_menu(con);
    } else if (*choice == 2) {
      planet_menu(con);
    } else {
      light_menu(con);
    }
  }
}
