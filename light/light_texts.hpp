// The fixed texts of the light conversions' answers, between the figures and the unit names (from
// the light unit table). The web page reads the answers from the program's output by these same
// texts (web/tools/page_data.cpp hands them on).
#pragma once

#include <string_view>

// The two questions that ask for a distance rather than a choice: "\nWie viele <unit> moechten Sie
// in km umrechnen?" and the kilometres to split, each before the prompt's end.
constexpr std::string_view amount_question_start = "\nWie viele ";
constexpr std::string_view amount_question_end = " moechten Sie in km umrechnen?";
constexpr std::string_view km_question = "\nGeben Sie eine Entfernung in Kilometern ein";

// "<amount, %.1lf> <unit> sind <km> km.\n", on the line of the amount's prompt.
constexpr std::string_view to_km_between = " sind ";
constexpr std::string_view to_km_end = " km.\n";

// "\nDie Entfernung betraegt\n" and then a line "<count> <unit>" per unit, largest first.
constexpr std::string_view split_heading = "\nDie Entfernung betraegt\n";
