// The light submenu of main choice 3 and its two dialogues: an amount of a light unit into
// kilometres, and a distance in kilometres into light-years down to light-seconds. Each runs once
// and returns.
#pragma once

#include "console/console.hpp"

// The submenu, shown once per main choice 3.
void light_menu(console& con);
