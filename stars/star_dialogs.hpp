// The star menu and the single-star query of main choice 1.
#pragma once

#include "console/console.hpp"

// Offers the query or the list once, then returns to the main menu.
void star_menu(console& con);
