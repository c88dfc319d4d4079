// The printed list of all stars with their constellations and distances.
#pragma once

#include "console/console.hpp"

// Writes the list in table order; it ends with a star rule and no newline.
void print_star_list(console& con);
