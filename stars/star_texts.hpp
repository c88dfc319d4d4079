// The fixed texts of the star answers, between the figures the dialogues write. The web page reads
// the answers from the program's output by these same texts (web/tools/page_data.cpp hands them
// on), so a text changed here changes what the page looks for.
#pragma once

#include <string_view>

// "\n<name> im Sternbild <constellation> ist <light-years, %.1f> Lichtjahre\nvon der Erde
// entfernt.\n" and the same with "<km, %.3lf> Kilometer".
constexpr std::string_view star_in_constellation = " im Sternbild ";
constexpr std::string_view star_is = " ist ";
constexpr std::string_view star_light_years_end = " Lichtjahre\nvon der Erde entfernt.\n";
constexpr std::string_view star_km_end = " Kilometer\nvon der Erde entfernt.\n";

// The heading of the star list, a line of its own.
constexpr std::string_view star_list_heading = "Stern\t\tSternbild\tEntfernung(Lichtjahre)";
