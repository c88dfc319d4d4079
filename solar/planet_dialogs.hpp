// The planet menu and the distance query of main choice 2.
#pragma once

#include <cstdint>

#include "console/console.hpp"

// Offers the query or the list once, then returns to the main menu.
void planet_menu(console& con);
// Asks for a start and a target and reports their distance, until the user leaves with 0.
void choose_planets(console& con);
// The distances of two different bodies numbered 1 to 10, near below far, and their light times.
void report_planet_pair(console& con, std::int32_t near, std::int32_t far);
