// The nine planets (Pluto included) and the Sun, with their mean distances from the Sun.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct planet_entry {
  const char* name;
  double km;  // mean distance from the Sun
};

// Numbered 1 to 10 in the selection menu: row number - 1. The Sun comes last and is never listed.
constexpr std::array<planet_entry, 10> planet_table{{
    {"Merkur", 58000000},
    {"Venus", 108000000},
    {"Erde", 150000000},
    {"Mars", 228000000},
    {"Jupiter", 778000000},
    {"Saturn", 1427000000},
    {"Uranus", 2869000000},
    {"Neptun", 4498000000},
    {"Pluto", 5900000000},
    {"Sonne", 0},
}};

// The number of the Sun in the selection menu: the last.
constexpr std::int32_t sun_number = static_cast<std::int32_t>(planet_table.size());

// The entry under `number` (1 to 10) of the selection menu.
constexpr const planet_entry& planet(std::int32_t number) {
  return planet_table[static_cast<std::size_t>(number - 1)];
}
static_assert(planet(sun_number).km == 0, "the Sun comes last, at no distance from itself");
