// The command line: --help, --version, "--", and the message for anything else.
#include "app/command_line.hpp"

#include <string>

#include "app/shown_argument.hpp"

#ifndef ENTFERNUNGEN_VERSION
#error "the build defines ENTFERNUNGEN_VERSION from the project's version"
#endif

command_line read_command_line(const std::vector<std::string>& arguments) {
  if (arguments.size() < 2) {
    return {};
  }
  const std::string_view first = arguments[1];
  if (first == "--help") {
    return {command_kind::help, {}};
  }
  if (first == "--version") {
    return {command_kind::version, {}};
  }
  if (first != "--") {
    return {command_kind::bad_argument, first};
  }
  // After "--" every argument is an operand, and the program takes none.
  if (arguments.size() > 2) {
    return {command_kind::bad_argument, arguments[2]};
  }
  return {};
}

void write_help(console& con) {
  con.write(
      "Aufruf: entfernungen [--help | --version]\n"
      "Zeigt im Dialog die Entfernungen von Sternen und Planeten und rechnet\n"
      "Lichtentfernungen in Kilometer um und umgekehrt. Menuepunkte waehlt man\n"
      "per Nummer; Antworten koennen auch ueber eine Pipe kommen.\n"
      "\n"
      "  --help     diese Hilfe anzeigen und beenden\n"
      "  --version  die Version anzeigen und beenden\n"
      "\n"
      "Rueckgabewert: 0 bei Erfolg und am Ende der Eingabe, 1 wenn die Eingabe\n"
      "nicht gelesen oder die Ausgabe nicht geschrieben werden kann, 2 bei\n"
      "falschen Argumenten.\n");
}

void write_version(console& con) {
  con.write("entfernungen " ENTFERNUNGEN_VERSION
            "\n"
            "Copyright (C) 2026 die Entwickler von entfernungen\n"
            "Lizenz: MIT <https://opensource.org/licenses/MIT>\n");
}

void report_bad_argument(streams& io, std::string_view argument) {
  std::string message(message_prefix);
  message += "unbekanntes Argument '";
  message += shown_argument(argument);
  message += "'\nWeitere Informationen mit 'entfernungen --help'.\n";
  io.write_error(message);
}
