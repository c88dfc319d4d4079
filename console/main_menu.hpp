// The program's frame: the start screen, the main menu that leads to the three areas, and the light
// submenu of area 3.
#pragma once

#include "console/console.hpp"

// Runs the whole program on `con` until the user chooses 0 or the console stops, and returns the
// exit status.
int main_menu(console& con);

// The submenu of main choice 3, shown once per choice.
void light_menu(console& con);
