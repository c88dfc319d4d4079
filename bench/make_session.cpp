// Writes a scripted session of DIALOGUES dialogues to standard output: what a class or a script
// would pipe into the program. A fixed seed makes the same session every time. The dialogues mix
// star reports with kilometres, planet pairs and planet-Sun distances with light times, kilometre
// splits, light-unit conversions and some wrong entries; the session ends with 0.
// Usage: make_session DIALOGUES
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

// The seed of every session: the same bytes in every run.
constexpr unsigned seed = 20261213;

std::string dialogue(std::mt19937& random) {
  auto pick = [&](int low, int high) {
    return std::to_string(std::uniform_int_distribution<int>(low, high)(random));
  };
  switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
    case 1:  // a star in light-years and kilometres
      return "1 1 " + pick(1, 24) + " 1 0\n";
    case 2:
    case 3: {  // two different planets, or a planet and the Sun, with the light time
      const int start = std::uniform_int_distribution<int>(1, 9)(random);
      const int target = std::uniform_int_distribution<int>(start + 1, 10)(random);
      return "2 1 " + std::to_string(start) + " " + std::to_string(target) + " 1 0 0\n";
    }
    case 4:
    case 5: {  // a distance in kilometres split into light units
      std::uniform_real_distribution<double> exponent(3, 18);
      char km[32];
      std::snprintf(km, sizeof km, "%.6g", std::pow(10.0, exponent(random)));
      return std::string("3 2 ") + km + "\n";
    }
    case 6:
    case 7: {  // an amount of a light unit in kilometres
      std::uniform_real_distribution<double> amount(0, 1000);
      char text[32];
      std::snprintf(text, sizeof text, "%.2f", amount(random));
      return "3 1 " + pick(1, 7) + " " + text + "\n";
    }
    case 8:  // wrong entries in the menus
      return pick(4, 99) + " 3 " + pick(3, 9) + "\n";
    default:  // unreadable entries
      return "abc 3 1 x\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_session DIALOGUES\n");
    return 2;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  std::mt19937 random(seed);
  std::string session;
  for (long i = 0; i < count; ++i) {
    session += dialogue(random);
  }
  session += "0\n";
  return std::fwrite(session.data(), 1, session.size(), stdout) == session.size() ? 0 : 1;
}
