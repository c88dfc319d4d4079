// The command line: --help, --version, "--", and the message for anything else.
#include "app/command_line.hpp"

#include <algorithm>
#include <iterator>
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

struct code_point_range {
  char32_t first;
  char32_t last;
};

// The code points that a terminal does not show as a character of their own: controls (Cc),
// format characters such as the direction overrides and zero-width spaces (Cf), the line and
// paragraph separators (Zl, Zp) and private use (Co), as of Unicode 15.1.
constexpr code_point_range unshown_code_points[] = {
    {0x0000, 0x001F},   {0x007F, 0x009F},     {0x00AD, 0x00AD},   {0x0600, 0x0605},
    {0x061C, 0x061C},   {0x06DD, 0x06DD},     {0x070F, 0x070F},   {0x0890, 0x0891},
    {0x08E2, 0x08E2},   {0x180E, 0x180E},     {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},     {0xE000, 0xF8FF},   {0xFEFF, 0xFEFF},
    {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},   {0x110CD, 0x110CD}, {0x13430, 0x1343F},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A},   {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    {0xF0000, 0xFFFFD}, {0x100000, 0x10FFFD},
};

bool is_shown(char32_t code_point) {
  return std::none_of(std::begin(unshown_code_points), std::end(unshown_code_points),
                      [code_point](const code_point_range& range) {
                        return code_point >= range.first && code_point <= range.last;
                      });
}

// The length of the UTF-8 sequence of a printable character that starts `text`, or 0 when `text`
// does not start with one. Overlong forms, surrogates and code points above U+10FFFF are no valid
// UTF-8.
std::size_t printable_utf8_length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code_point = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0Fu;
    if (lead == 0xE0) {
      second_low = 0xA0;  // not overlong
    } else if (lead == 0xED) {
      second_high = 0x9F;  // not a surrogate
    }
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07u;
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
  for (std::size_t i = 1; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) {
      return 0;
    }
    code_point = (code_point << 6) | (byte(i) & 0x3Fu);
  }
  return is_shown(code_point) ? length : 0;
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
  std::string message(message_prefix);
  message += "unbekanntes Argument '";
  message += shown_argument(argument);
  message += "'\nWeitere Informationen mit 'entfernungen --help'.\n";
  io.write_error(message);
}
