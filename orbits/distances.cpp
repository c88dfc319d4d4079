// Distances between two bodies from their heliocentric positions.
#include "orbits/distances.hpp"

#include <cmath>

ecliptic_position body_position(std::size_t body, double centuries) {
  if (body >= orbit_table.size()) {
    return {};
  }
  return heliocentric_position(orbit_table[body], centuries);
}

double distance_km(std::size_t from, std::size_t to, double centuries) {
  const ecliptic_position a = body_position(from, centuries);
  const ecliptic_position b = body_position(to, centuries);
  return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) * astronomical_unit_km;
}
