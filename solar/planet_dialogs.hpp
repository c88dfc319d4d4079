// The planet menu and the distance query of main choice 2.
#pragma once

#include "console/console.hpp"

// Offers the query or the list once, then returns to the main menu.
void planet_menu(console& con);
