// Where a body stands on its orbit: Kepler's equation, and the position in the ecliptic that
// follows from the elements at a given time.
#pragma once

#include "orbits/orbit_elements.hpp"

// Heliocentric coordinates in astronomical units, in the mean ecliptic and equinox of J2000.
struct ecliptic_position {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The eccentric anomaly E (radians) with E - e sin E = `mean_anomaly` (radians), by Newton's
// method to 1e-12 rad or better, for eccentricities from 0 to below 1.
double solve_kepler(double mean_anomaly, double eccentricity);

// The mean anomaly L - varpi in degrees, reduced to (-180, 180].
double reduced_degrees(double degrees);

// The body's position `centuries` Julian centuries after J2000.
ecliptic_position heliocentric_position(const orbit_elements& body, double centuries);

// The point of the body's orbit (with its elements `centuries` after J2000) at eccentric anomaly
// `anomaly` (radians): the whole orbit, as an ellipse in space, for drawing it.
ecliptic_position orbit_point(const orbit_elements& body, double centuries, double anomaly);
