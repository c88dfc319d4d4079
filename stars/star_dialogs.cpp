// The star dialogues: menu, selection loop and report.
#include "stars/star_dialogs.hpp"

#include "console/kit.hpp"
#include "console/readers.hpp"
#include "light/light_units.hpp"
#include "stars/star_list.hpp"

void star_menu(console& con) {
  const auto choice = read_area_choice(con, "\n\nEntfernungen von Sternen\n");
  if (choice == 1) {
    choose_star(con);
  } else if (choice == 2) {
    print_star_list(con);
  }
}

void choose_star(console& con) {
  while (!stopped(con)) {
    write_text(con, "\n1 Bungula\t2 Sirius\t3 Procyon\n");
    write_text(con, "4 Atair\t\t5 Fomalhaut\t6 Wega\n");
    write_text(con, "7 Arkturus\t8 Pollux\t9 55Cancri\n");
    write_text(con, "10 Capella\t11 Aldebaran\t12 Regulus\n");
    write_text(con, "13 Agena\t14 Achernar\t15 Acrux\n");
    write_text(con, "16 Spica\t17 Beteigeuze\t18 Antares\n");
    write_text(con,
               "19 Canopus\t20 Rigel\t21 Deneb\n22 Alnitak\t23 Alnilam\t24 Mintaka\n0 Abbruch\n");
    write_text(con, "\nWaehlen Sie ein Ziel:\\> ");
    const auto choice = read_number(con);
    if (stopped(con) || choice == 0) {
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
  write_format(con, "\n%s im Sternbild %s ist %.1f Lichtjahre\nvon der Erde entfernt.\n", star.name,
               star.constellation, light_years);
  write_text(con, "\nUmrechnung in km?\t1 ja\t2 nein:\\> ");
  const auto answer = read_number(con);
  if (stopped(con) || answer == 2) {
    return;
  }
  if (answer == 1) {
    write_format(con, "\n%s im Sternbild %s ist %.3lf Kilometer\nvon der Erde entfernt.\n",
                 star.name, star.constellation, light_years_to_km(light_years));
  } else {
    say_wrong_input(con);
  }
}
