// How an argument the program does not understand is shown in its message: nothing that a terminal
// would act on, or draw as nothing, may reach standard error as it is.
#include "app/shown_argument.hpp"

#include <gtest/gtest.h>

#include <ios>
#include <iterator>
#include <ostream>
#include <string>

#include "app/unshown_code_points.hpp"
#include "tests/case_name.hpp"

namespace {

struct shown_case {
  const char* name;
  std::string argument;
  std::string shown;
};

const shown_case shown_cases[] = {
    {"printable_ascii", "--hilfe=x y~", "--hilfe=x y~"},
    {"backslash_doubled", "a\\b", "a\\\\b"},
    {"escape_sequence", "\033[2J\377\001x", "\\033[2J\\377\\001x"},
    {"tab_newline_del", "\t\n\x7f", "\\011\\012\\177"},
    {"utf8_kept", "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x94\xAD",
     "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x94\xAD"},
    {"no_break_space_kept", "\xC2\xA0", "\xC2\xA0"},
    {"latin1_is_no_utf8", "Z\xFCrich", "Z\\374rich"},
    {"c1_controls", "\xC2\x80\xC2\x9B\xC2\x9F", "\\302\\200\\302\\233\\302\\237"},
    {"lone_continuation", "\x80\xBF", "\\200\\277"},
    {"truncated_sequences", "\xE2\x82 \xF0\x9F\x94", "\\342\\202 \\360\\237\\224"},
    {"overlong_forms", "\xC0\xAF\xE0\x80\xAF\xF0\x80\x80\xAF",
     "\\300\\257\\340\\200\\257\\360\\200\\200\\257"},
    {"surrogate", "\xED\xA0\x80", "\\355\\240\\200"},
    {"beyond_unicode", "\xF4\x90\x80\x80\xF5", "\\364\\220\\200\\200\\365"},
    {"last_code_point_is_a_noncharacter", "\xF4\x8F\xBF\xBF", "\\364\\217\\277\\277"},
    {"nul_byte", std::string("a\0b", 3), "a\\000b"},
    // Characters that reorder or hide what a terminal shows, and private use.
    {"right_to_left_override",
     "abc\xE2\x80\xAE"
     "def",
     "abc\\342\\200\\256def"},
    {"line_and_paragraph_separators", "\xE2\x80\xA8\xE2\x80\xA9", "\\342\\200\\250\\342\\200\\251"},
    {"zero_width_space_and_joiner", "a\xE2\x80\x8B\xE2\x80\x8D", "a\\342\\200\\213\\342\\200\\215"},
    {"soft_hyphen", "\xC2\xAD", "\\302\\255"},
    {"byte_order_mark", "\xEF\xBB\xBF", "\\357\\273\\277"},
    {"tag_character", "\xF3\xA0\x80\x81", "\\363\\240\\200\\201"},
    {"private_use", "\xEE\x80\x80\xF4\x8F\xBF\xBD", "\\356\\200\\200\\364\\217\\277\\275"},
    // Characters that terminals draw as nothing: a refused "--help\ufe0f" must not look like
    // "--help". Default ignorables (combining grapheme joiner, variation selectors, Hangul fillers,
    // Khmer and Mongolian ones, the unassigned U+2065 and U+E0000) and noncharacters.
    {"combining_grapheme_joiner", "a\xCD\x8F", "a\\315\\217"},
    {"variation_selector_16", "--help\xEF\xB8\x8F", "--help\\357\\270\\217"},
    {"variation_selector_17", "\xF3\xA0\x84\x80", "\\363\\240\\204\\200"},
    {"hangul_choseong_filler", "\xE1\x85\x9F", "\\341\\205\\237"},
    {"hangul_filler", "\xE3\x85\xA4", "\\343\\205\\244"},
    {"halfwidth_hangul_filler", "\xEF\xBE\xA0", "\\357\\276\\240"},
    {"khmer_vowel_inherent_aq", "\xE1\x9E\xB4", "\\341\\236\\264"},
    {"mongolian_free_variation_selector", "\xE1\xA0\x8B", "\\341\\240\\213"},
    {"unassigned_default_ignorable", "\xE2\x81\xA5\xF3\xA0\x80\x80",
     "\\342\\201\\245\\363\\240\\200\\200"},
    {"noncharacters", "\xEF\xBF\xBF\xEF\xB7\x90\xF0\x9F\xBF\xBE",
     "\\357\\277\\277\\357\\267\\220\\360\\237\\277\\276"},
    // The neighbours of those ranges are characters.
    {"neighbours_kept",
     "\xE2\x80\x8A\xE2\x80\xA7\xE2\x80\xAF\xEF\xA4\x80\xEF\xBF\xBC\xEF\xBF\xBD\xCD\x8E",
     "\xE2\x80\x8A\xE2\x80\xA7\xE2\x80\xAF\xEF\xA4\x80\xEF\xBF\xBC\xEF\xBF\xBD\xCD\x8E"},
};

// Names the case in CTest's list instead of dumping its bytes.
void PrintTo(const shown_case& c, std::ostream* out) {
  *out << c.name;
}

class shown_argument_test : public testing::TestWithParam<shown_case> {};

TEST_P(shown_argument_test, shows_no_control_byte) {
  EXPECT_EQ(shown_argument(GetParam().argument), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(cases, shown_argument_test, testing::ValuesIn(shown_cases), case_name{});

// The search takes the table as sorted ranges; a generator fault would let characters through.
TEST(unshown_code_points, are_sorted_ranges_apart) {
  const auto* previous = std::begin(unshown_code_points);
  for (const auto* range = previous; range != std::end(unshown_code_points); previous = range++) {
    EXPECT_LE(range->first, range->last) << std::hex << static_cast<unsigned>(range->first);
    if (range != previous) {
      EXPECT_GT(range->first, previous->last + 1)
          << std::hex << static_cast<unsigned>(range->first);
    }
  }
  EXPECT_EQ(static_cast<unsigned>(std::end(unshown_code_points)[-1].last), 0x10FFFFu);
}

}  // namespace
