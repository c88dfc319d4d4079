// How an argument is shown in a message so that nothing in it can act on the terminal or hide.
#pragma once

#include <string>
#include <string_view>

// `argument` as it can be shown on a terminal without effects of its own: printable ASCII and the
// UTF-8 of printable characters as they are, a backslash doubled, and every other byte (controls,
// DEL, bytes that are no valid UTF-8, and the characters of unshown_code_points.hpp: controls,
// format characters, separators, private use, default ignorables and noncharacters) as a backslash
// and three octal digits.
std::string shown_argument(std::string_view argument);
