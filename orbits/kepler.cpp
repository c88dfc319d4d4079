// The positions of the planets from their elements, by the usual method: the elements at the time,
// the mean anomaly, Kepler's equation, the position in the orbit's plane, rotated to the ecliptic.
#include "orbits/kepler.hpp"

#include <cmath>
#include <numbers>

namespace {

constexpr double radians_per_degree = std::numbers::pi / 180;

double at(const orbit_element& element, double centuries) {
  return element.at_j2000 + element.per_century * centuries;
}

}  // namespace

double solve_kepler(double mean_anomaly, double eccentricity) {
  constexpr double tolerance = 1e-13;
  // Newton converges quadratically from here for the eccentricities of the planets; the bound on
  // the steps only guards against a value that is no number.
  constexpr int most_steps = 50;
  double anomaly = mean_anomaly + eccentricity * std::sin(mean_anomaly);
  for (int step = 0; step < most_steps; ++step) {
    const double change = (mean_anomaly - (anomaly - eccentricity * std::sin(anomaly))) /
                          (1 - eccentricity * std::cos(anomaly));
    anomaly += change;
    if (!(std::fabs(change) > tolerance)) {
      break;
    }
  }
  return anomaly;
}

double reduced_degrees(double degrees) {
  double reduced = std::fmod(degrees, 360.0);
  if (reduced > 180) {
    reduced -= 360;
  } else if (reduced <= -180) {
    reduced += 360;
  }
  return reduced;
}

namespace {

// The elements at a time, in radians where they are angles.
struct elements_at_time {
  double a;
  double e;
  double inclination;
  double argument;  // of perihelion, omega = varpi - Omega
  double node;
  double mean_anomaly;
};

elements_at_time elements_at(const orbit_elements& body, double centuries) {
  const double perihelion = at(body.perihelion_longitude, centuries);
  const double node = at(body.node_longitude, centuries);
  return {
      at(body.semi_major_axis, centuries),
      at(body.eccentricity, centuries),
      at(body.inclination, centuries) * radians_per_degree,
      (perihelion - node) * radians_per_degree,
      node * radians_per_degree,
      reduced_degrees(at(body.mean_longitude, centuries) - perihelion) * radians_per_degree,
  };
}

// The point at eccentric anomaly `anomaly`, in the orbit's plane, rotated to the ecliptic.
ecliptic_position position_at(const elements_at_time& elements, double anomaly) {
  const double e = elements.e;
  const double in_plane_x = elements.a * (std::cos(anomaly) - e);
  const double in_plane_y = elements.a * std::sqrt(1 - e * e) * std::sin(anomaly);
  const double cos_w = std::cos(elements.argument);
  const double sin_w = std::sin(elements.argument);
  const double cos_n = std::cos(elements.node);
  const double sin_n = std::sin(elements.node);
  const double cos_i = std::cos(elements.inclination);
  const double sin_i = std::sin(elements.inclination);
  return {
      (cos_w * cos_n - sin_w * sin_n * cos_i) * in_plane_x +
          (-sin_w * cos_n - cos_w * sin_n * cos_i) * in_plane_y,
      (cos_w * sin_n + sin_w * cos_n * cos_i) * in_plane_x +
          (-sin_w * sin_n + cos_w * cos_n * cos_i) * in_plane_y,
      sin_w * sin_i * in_plane_x + cos_w * sin_i * in_plane_y,
  };
}

}  // namespace

ecliptic_position heliocentric_position(const orbit_elements& body, double centuries) {
  const elements_at_time elements = elements_at(body, centuries);
  return position_at(elements, solve_kepler(elements.mean_anomaly, elements.e));
}

ecliptic_position orbit_point(const orbit_elements& body, double centuries, double anomaly) {
  return position_at(elements_at(body, centuries), anomaly);
}
