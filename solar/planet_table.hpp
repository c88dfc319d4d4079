// The nine planets (Pluto included) and the Sun, with their mean distances from the Sun.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orbits/orbit_elements.hpp"

// What a body is, so that texts can count and name them: Pluto has been a dwarf planet since 2006.
enum class body_kind { planet, dwarf_planet, star };

struct planet_entry {
  const char* name;
  double km;  // mean distance from the Sun
  body_kind kind;
};

// Numbered 1 to 10 in the selection menu: row number - 1. The Sun comes last and is never listed.
constexpr std::array<planet_entry, 10> planet_table{{
    {"Merkur", 58000000, body_kind::planet},
    {"Venus", 108000000, body_kind::planet},
    {"Erde", 150000000, body_kind::planet},
    {"Mars", 228000000, body_kind::planet},
    {"Jupiter", 778000000, body_kind::planet},
    {"Saturn", 1427000000, body_kind::planet},
    {"Uranus", 2869000000, body_kind::planet},
    {"Neptun", 4498000000, body_kind::planet},
    {"Pluto", 5900000000, body_kind::dwarf_planet},
    {"Sonne", 0, body_kind::star},
}};

// The number of the Sun in the selection menu: the last.
constexpr std::int32_t sun_number = static_cast<std::int32_t>(planet_table.size());

// The entry under `number` (1 to 10) of the selection menu.
constexpr const planet_entry& planet(std::int32_t number) {
  return planet_table[static_cast<std::size_t>(number - 1)];
}
static_assert(planet(sun_number).km == 0, "the Sun comes last, at no distance from itself");

// The orbits are given for the same bodies in the same order, the Sun aside.
constexpr bool orbits_follow_planet_table() {
  if (orbit_table.size() + 1 != planet_table.size()) {
    return false;
  }
  for (std::size_t row = 0; row < orbit_table.size(); ++row) {
    if (orbit_table[row].name != std::string_view(planet_table[row].name)) {
      return false;
    }
  }
  return true;
}
static_assert(orbits_follow_planet_table(), "the orbit table lists the planet table's bodies");
