// The stars the program knows: name, constellation, distance from the Sun, the number each has in
// the selection menu, and its distance as measured today (which the web page shows beside the
// program's; the dialogue keeps its own figures). Adding a star is adding one row.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// How today's figure of a star's distance is known.
enum class measure_kind {
  parallax,   // from its parallax as the Hipparcos data were reduced anew (van Leeuwen 2007)
  about,      // a published estimate, about this far
  range,      // published estimates that disagree within this range
  uncertain,  // published estimates over a wide range: the distance is uncertain
};

// A star's distance as measured today, in light-years: one figure (low == high) or a range.
struct measured_distance {
  double low;
  double high;
  measure_kind kind;
};

struct star_entry {
  const char* name;
  const char* constellation;
  // Stored in single precision and widened where printed or converted, so the kilometres carry the
  // float's value (4.3f is 4.300000190734863).
  float light_years;
  // The star's number in the selection menu, which is not its row in the list.
  std::int32_t menu_number;
  measured_distance measured;
};

// In the order of the printed list. Today's distances: the Hipparcos parallaxes as re-reduced in
// 2007 (F. van Leeuwen, "Validation of the new Hipparcos reduction", Astronomy & Astrophysics 474,
// 653-664) where they are precise; otherwise the estimates that the major references publish, as
// a range where they disagree.
constexpr auto star_table = std::to_array<star_entry>({
    {"Bungula", "Zentaur", 4.3f, 1, {4.37, 4.37, measure_kind::parallax}},
    {"Sirius", "Grosser Hund", 8.7f, 2, {8.60, 8.60, measure_kind::parallax}},
    {"Procyon", "Kleiner Hund", 11.4f, 3, {11.46, 11.46, measure_kind::parallax}},
    {"Atair", "Adler", 15.5f, 4, {16.7, 16.7, measure_kind::parallax}},
    {"Fomalhaut", "Suedl.Fisch", 23.0f, 5, {25.1, 25.1, measure_kind::parallax}},
    {"Wega", "Leier", 26.5f, 6, {25.0, 25.0, measure_kind::parallax}},
    {"Arkturus", "Baerenhueter", 37.0f, 7, {36.7, 36.7, measure_kind::parallax}},
    {"Rigel", "Orion", 32.5f, 20, {860, 860, measure_kind::about}},
    {"Pollux", "Zwillinge", 34.0f, 8, {33.8, 33.8, measure_kind::parallax}},
    {"55Cancri", "Krebs", 41.0f, 9, {41.0, 41.0, measure_kind::parallax}},
    {"Capella", "Fuhrmann", 45.0f, 10, {42.9, 42.9, measure_kind::parallax}},
    {"Aldebaran", "Stier", 68.0f, 11, {65, 67, measure_kind::range}},
    {"Regulus", "Loewe", 86.0f, 12, {79.3, 79.3, measure_kind::parallax}},
    {"Agena", "Zentaur", 136.0f, 13, {390, 390, measure_kind::about}},
    {"Achernar", "Fluss Eridanus", 142.0f, 14, {139, 139, measure_kind::parallax}},
    {"Acrux", "Kreuz", 163.0f, 15, {320, 320, measure_kind::about}},
    {"Spica", "Jungfrau", 200.0f, 16, {250, 250, measure_kind::about}},
    {"Antares", "Skorpion", 560.0f, 18, {550, 550, measure_kind::about}},
    {"Canopus", "Schiffskiel", 550.0f, 19, {310, 310, measure_kind::about}},
    {"Beteigeuze", "Orion", 650.0f, 17, {550, 720, measure_kind::uncertain}},
    {"Deneb", "Schwan", 1600.0f, 21, {1400, 2600, measure_kind::uncertain}},
    {"Alnitak", "Orion", 1800.0f, 22, {1260, 1260, measure_kind::about}},
    {"Alnilam", "Orion", 1800.0f, 23, {1300, 2000, measure_kind::uncertain}},
    {"Mintaka", "Orion", 1800.0f, 24, {1200, 1200, measure_kind::about}},
});

constexpr std::int32_t star_count = static_cast<std::int32_t>(star_table.size());
// A single figure is no range, and a range runs upward.
static_assert([] {
  for (const star_entry& star : star_table) {
    const bool single = star.measured.low == star.measured.high;
    const bool ranged =
        star.measured.kind == measure_kind::range || star.measured.kind == measure_kind::uncertain;
    if (!(star.measured.low > 0 && star.measured.low <= star.measured.high) || single == ranged) {
      return false;
    }
  }
  return true;
}());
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
