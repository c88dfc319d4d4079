// The two dialogues behind the light submenu: an amount of a light unit into kilometres, and a
// distance in kilometres into light-years down to light-seconds. Each runs once and returns.
#pragma once

#include "console/console.hpp"

void light_to_km_dialog(console& con);
void km_to_light_dialog(console& con);
