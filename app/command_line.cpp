// The command line: --help, --version, "--", and the message for anything else.
#include "app/command_line.hpp"

#include <string>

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

namespace {

// The length of the UTF-8 sequence of a printable character that starts `text`, or 0 when `text`
// does not start with one. The C1 controls U+0080 to U+009F are valid UTF-8 but no printable
// characters; overlong forms, surrogates and code points above U+10FFFF are no valid UTF-8.
std::size_t printable_utf8_length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    if (lead == 0xC2) {
      second_low = 0xA0;  // not a C1 control
    }
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) {
      second_low = 0xA0;  // not overlong
    } else if (lead == 0xED) {
      second_high = 0x9F;  // not a surrogate
    }
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) {
      second_low = 0x90;  // not overlong
    } else if (lead == 0xF4) {
      second_high = 0x8F;  // not above U+10FFFF
    }
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < second_low || byte(1) > second_high) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) {
      return 0;
    }
  }
  return length;
}

}  // namespace

std::string shown_argument(std::string_view argument) {
  std::string shown;
  shown.reserve(argument.size());
  while (!argument.empty()) {
    const char c = argument.front();
    const auto code = static_cast<unsigned char>(c);
    std::size_t taken = 1;
    if (c == '\\') {
      shown += "\\\\";
    } else if (code >= ' ' && code <= '~') {
      shown += c;
    } else if (const std::size_t length = printable_utf8_length(argument); length > 0) {
      shown += argument.substr(0, length);
      taken = length;
    } else {
      // Backslash and three octal digits, as C and the shells write a byte.
      shown += '\\';
      shown += static_cast<char>('0' + (code >> 6));
      shown += static_cast<char>('0' + ((code >> 3) & 7));
      shown += static_cast<char>('0' + (code & 7));
    }
    argument.remove_prefix(taken);
  }
  return shown;
}

void report_bad_argument(streams& io, std::string_view argument) {
  std::string message = "entfernungen: unbekanntes Argument '";
  message += shown_argument(argument);
  message += "'\nWeitere Informationen mit 'entfernungen --help'.\n";
  io.write_error(message);
}
