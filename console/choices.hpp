// The numbered choices of the selection menus, composed by the compiler from the tables, in
// tab-aligned columns.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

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
