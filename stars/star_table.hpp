// The stars the program knows: name, constellation, distance from the Sun, and the number each has
// in the selection menu. Adding a star is adding one row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

struct star_entry {
  const char* name;
  const char* constellation;
  // Stored in single precision and widened where printed or converted, so the kilometres carry the
  // float's value (4.3f is 4.300000190734863).
  float light_years;
  // The star's number in the selection menu, which is not its row in the list.
  std::int32_t menu_number;
};

// In the order of the printed list.
constexpr auto star_table = std::to_array<star_entry>({
    {"Bungula", "Zentaur", 4.3f, 1},
    {"Sirius", "Grosser Hund", 8.7f, 2},
    {"Procyon", "Kleiner Hund", 11.4f, 3},
    {"Atair", "Adler", 15.5f, 4},
    {"Fomalhaut", "Suedl.Fisch", 23.0f, 5},
    {"Wega", "Leier", 26.5f, 6},
    {"Arkturus", "Baerenhueter", 37.0f, 7},
    {"Rigel", "Orion", 32.5f, 20},
    {"Pollux", "Zwillinge", 34.0f, 8},
    {"55Cancri", "Krebs", 41.0f, 9},
    {"Capella", "Fuhrmann", 45.0f, 10},
    {"Aldebaran", "Stier", 68.0f, 11},
    {"Regulus", "Loewe", 86.0f, 12},
    {"Agena", "Zentaur", 136.0f, 13},
    {"Achernar", "Fluss Eridanus", 142.0f, 14},
    {"Acrux", "Kreuz", 163.0f, 15},
    {"Spica", "Jungfrau", 200.0f, 16},
    {"Antares", "Skorpion", 560.0f, 18},
    {"Canopus", "Schiffskiel", 550.0f, 19},
    {"Beteigeuze", "Orion", 650.0f, 17},
    {"Deneb", "Schwan", 1600.0f, 21},
    {"Alnitak", "Orion", 1800.0f, 22},
    {"Alnilam", "Orion", 1800.0f, 23},
    {"Mintaka", "Orion", 1800.0f, 24},
});

constexpr std::int32_t star_count = static_cast<std::int32_t>(star_table.size());
// The man page states the number too, from the build's figure (CMakeLists.txt).
static_assert(star_count == ENTFERNUNGEN_STAR_COUNT, "ENTFERNUNGEN_STAR_COUNT in CMakeLists.txt");

// The star shown under `menu_number` in the selection menu; nullptr for numbers outside 1 to
// star_count.
constexpr const star_entry* find_star(std::int32_t menu_number) {
  for (const star_entry& star : star_table) {
    if (star.menu_number == menu_number) {
      return &star;
    }
  }
  return nullptr;
}

// The menu numbers run from 1 to star_count, each once, so every star can be chosen.
static_assert([] {
  for (std::int32_t number = 1; number <= star_count; ++number) {
    std::size_t found = 0;
    for (const star_entry& star : star_table) {
      found += star.menu_number == number ? 1 : 0;
    }
    if (found != 1) {
      return false;
    }
  }
  return true;
}());
