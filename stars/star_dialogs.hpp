// The star menu and the single-star query of main choice 1.
#pragma once

#include "console/console.hpp"
#include "stars/star_table.hpp"

// Offers the query or the list once, then returns to the main menu.
void star_menu(console& con);
// Reports one star after another until the user chooses 0.
void choose_star(console& con);
// The distance of one star in light-years and, on request, in kilometres.
void report_star(console& con, const star_entry& star);
