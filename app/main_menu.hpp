// The program's frame: the start screen and the main menu that leads to the three areas.
#pragma once

#include "console/console.hpp"

// Shows the start screen, then the main menu again and again until the user chooses 0 or the
// console stops.
void main_menu(console& con);
