// The small kit all dialogues share besides the console and the readers: the one error message, the
// menu prompt, the two rule lines that frame the lists and the start screen, the screen clearing,
// tab-aligned columns, and the menu of an area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.hpp"

// Both rule lines and the framed lines of the start screen are this many characters wide.
constexpr std::size_t rule_width = 54;

// Writes `text` as a line: the text and one newline.
void write_line(console& con, std::string_view text);
// The program's one error message, written as a line.
void say_wrong_input(console& con);
// The prompt of every menu; it ends the line the answer is typed on.
void write_menu_prompt(console& con);
// 54 asterisks and no newline: what follows continues the line.
void print_star_rule(console& con);
// 54 equals signs ending the line.
void print_equals_rule(console& con);
// Clears a terminal screen; output that goes to a pipe or a file gets nothing.
void clear_screen(console& con);

// What ends a column of lists and menus that began `width` characters ago. With tab stops every 8
// places, one tab after a text of 8 characters or more and two after a shorter one put the next
// column 16 places on.
constexpr std::string_view column_gap(std::size_t width) {
  constexpr std::size_t tab_width = 8;
  return width < tab_width ? "\t\t" : "\t";
}

// The menu of the star and planet areas under `heading`: a single query, the list, or cancel. It is
// shown again, without a message, until the choice is 0, 1 or 2; no choice once the console stops.
std::optional<std::int32_t> read_area_choice(console& con, std::string_view heading);
