// The small kit all dialogues share besides the console and the readers: the one error message, the
// prompts, the two rule lines that frame the lists and the start screen, framed lines, tab-aligned
// columns, and the numbered choices of the selection menus.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.hpp"

// Both rule lines and the framed lines of the start screen are this many characters wide.
constexpr std::size_t rule_width = 54;

// What ends every question the program asks: the answer is typed after it, on the same line.
constexpr std::string_view prompt_end = ":\\> ";

// Writes `text` as a line: the text and one newline.
void write_line(console& con, std::string_view text);
// The program's one error message, written as a line.
void say_wrong_input(console& con);
// Writes `question` and the prompt's end.
void write_prompt(console& con, std::string_view question);
// The prompt of every menu; it ends the line the answer is typed on.
void write_menu_prompt(console& con);
// 54 asterisks and no newline: what follows continues the line.
void print_star_rule(console& con);
// 54 equals signs ending the line.
void print_equals_rule(console& con);
// "*<text>" padded with spaces to one short of the rule's width, then "*", as a line: a line
// inside a frame of star rules.
void write_framed_line(console& con, std::string_view text);

// The choices of the star and the planet menu, after their headings.
constexpr std::string_view area_menu_lines =
    "\n1\teinzelne Entfernung ermitteln\n2\tListe ausgeben\n0\tAbbrechen\n\n";
constexpr std::int32_t area_menu_highest = 2;

// The answers of every yes-or-no question, before the prompt's end.
constexpr std::string_view yes_no = "1 ja\t2 nein";

// Shows `heading`, the area menu's lines and the menu prompt, and reads a choice, until the choice
// is 0 to 2; a wrong one only shows the menu again. No choice once the console stops.
std::optional<std::int32_t> read_area_menu_choice(console& con, std::string_view heading);

// What ends a column of lists and menus that began `width` characters ago. With tab stops every 8
// places, one tab after a text of 8 characters or more and two after a shorter one put the next
// column 16 places on.
constexpr std::string_view column_gap(std::size_t width) {
  constexpr std::size_t tab_width = 8;
  return width < tab_width ? "\t\t" : "\t";
}

// How compose_choices writes the names it is given.
enum class name_case { as_given, lower };

// A selection menu's choices, composed by the compiler into a buffer of fixed size; a menu that
// would not fit stops the compilation.
struct composed_choices {
  std::array<char, 512> text{};
  std::size_t length = 0;
  constexpr std::string_view view() const { return {text.data(), length}; }
};

// The choices of a selection menu: "<number> <name>" for the numbers 1 to `count`, three to a line
// in tab-aligned columns, and "0 <cancel>" as the column after the last, ending its line. `name_of`
// gives the name of a number, written as `names` says.
template <typename name_function>
constexpr composed_choices compose_choices(std::int32_t count, name_function name_of,
                                           name_case names, std::string_view cancel) {
  constexpr std::int32_t per_line = 3;
  composed_choices menu;
  // at(): a menu too long for the buffer is an error of the compilation.
  const auto put_char = [&menu](char c) { menu.text.at(menu.length++) = c; };
  const auto put = [&](std::string_view text) {
    for (const char c : text) {
      put_char(c);
    }
  };
  const auto put_choice = [&](std::int32_t number, std::string_view name, name_case letters) {
    char digits[12] = {};
    std::size_t width = 0;
    for (std::int32_t rest = number; rest > 0 || width == 0; rest /= 10) {
      ++width;
    }
    for (std::int32_t rest = number, at = static_cast<std::int32_t>(width); at > 0; rest /= 10) {
      digits[--at] = static_cast<char>('0' + rest % 10);
    }
    put(std::string_view(digits, width));
    put(" ");
    for (const char c : name) {
      const bool upper = letters == name_case::lower && c >= 'A' && c <= 'Z';
      put_char(upper ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return width + 1 + name.size();
  };
  for (std::int32_t number = 1; number <= count; ++number) {
    const std::size_t width = put_choice(number, name_of(number), names);
    put(number % per_line == 0 ? std::string_view("\n") : column_gap(width));
  }
  put_choice(0, cancel, name_case::as_given);
  put("\n");
  return menu;
}
