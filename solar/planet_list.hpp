// The printed list of the nine planets and their mean distances from the Sun.
#pragma once

#include "console/console.hpp"

// Writes the list; it ends with a star rule and no newline.
void print_planet_list(console& con);
