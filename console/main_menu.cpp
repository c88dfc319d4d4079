// The start screen, the main loop and the light submenu.
#include "console/main_menu.hpp"

#include "console/kit.hpp"
#include "console/readers.hpp"
#include "light/light_dialogs.hpp"
#include "solar/planet_dialogs.hpp"
#include "stars/star_dialogs.hpp"

namespace {

void show_start_screen(console& con) {
  clear_screen(con);
  print_star_rule(con);
  write_line(con,
             "\n*Dieses Programm soll eine Vorstellung der Entfernung*"
             "\n*der Himmelskoerper in unserer Umgebung vermitteln   *"
             "\n*und so dazu beitragen, uns selbst besser zu orten.  *");
  print_star_rule(con);
  write_text(con, "\n");
}

}  // namespace

int main_menu(console& con) {
  show_start_screen(con);
  while (!stopped(con)) {
    write_text(con, "\n\nEntfernungen im Weltraum\n");
    write_text(con,
               "\n1\tEntfernungen unserer Sonne zu einer anderen Sonne"
               "\n2\tEntfernungen innerhalb unseres Sonnensystems"
               "\n3\tLichtentfernungen\n0\tBeenden\n\n");
    write_text(con, "\nWaehlen Sie einen Menuepunkt:\\> ");
    const auto choice = read_number(con);
    if (stopped(con) || choice == 0) {
      break;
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
  return finish_session(con);
}

void light_menu(console& con) {
  write_text(con,
             "\n1\tLichtentfernung in Kilometer umrechnen"
             "\n2\tKilometer in Lichtentfernung umrechnen\n0\tAbbruch\n");
  write_text(con, "\nWaehlen Sie einen Menuepunkt:\\> ");
  const auto choice = read_number(con);
  if (stopped(con) || choice == 0) {
    return;
  }
  if (choice == 1) {
    light_to_km_dialog(con);
  } else if (choice == 2) {
    km_to_light_dialog(con);
  } else {
    say_wrong_input(con);
  }
}
