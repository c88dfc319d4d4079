// The small kit all dialogues share besides the readers: the one error message, the two rule lines
// that frame the lists and the start screen, the screen clearing, and the menu of an area.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.hpp"

// Both rule lines and the framed lines of the start screen are this many characters wide.
constexpr std::size_t rule_width = 54;

// The program's one error message, written as a line.
void say_wrong_input(console& con);
// 54 asterisks and no newline: what follows continues the line.
void print_star_rule(console& con);
// 54 equals signs ending the line.
void print_equals_rule(console& con);
// Clears a terminal screen; output that goes to a pipe or a file gets nothing.
void clear_screen(console& con);

// The menu of the star and planet areas under `heading`: a single query, the list, or cancel. It is
// shown again, without a message, until the choice is 0, 1 or 2; no choice once the console stops.
std::optional<std::int32_t> read_area_choice(console& con, std::string_view heading);
