// Whole sessions in-process on the in-memory streams, one table of how they end: normally, at the
// end of the input, on a read or a write that fails at a chosen byte, on a terminal, and on a
// Windows console's Ctrl-Z line. Each case states the exact standard output, the console's final
// state, the text on standard error and the exit status. In every case each read waits behind a
// visible prompt.
#include <gtest/gtest.h>

#include <string>

#include "app/main_menu.hpp"
#include "console/console.hpp"
#include "console/kit.hpp"
#include "platform/memory_streams.hpp"
#include "tests/case_name.hpp"

namespace {

const std::string stars(54, '*');
const std::string main_menu_text =
    "\n\nEntfernungen im Weltraum\n"
    "\n1\tEntfernungen unserer Sonne zu einer anderen Sonne"
    "\n2\tEntfernungen innerhalb unseres Sonnensystems"
    "\n3\tLichtentfernungen\n0\tBeenden\n\n"
    "\nWaehlen Sie einen Menuepunkt:\\> ";
// The start screen and the main menu up to its prompt, as written before the first read.
const std::string start = stars +
                          "\n*Dieses Programm soll eine Vorstellung der Entfernung*"
                          "\n*der Himmelskoerper in unserer Umgebung vermitteln   *"
                          "\n*und so dazu beitragen, uns selbst besser zu orten.  *\n" +
                          stars + "\n" + main_menu_text;
const std::string light_menu =
    "\n1\tLichtentfernung in Kilometer umrechnen"
    "\n2\tKilometer in Lichtentfernung umrechnen\n0\tAbbruch\n"
    "\nWaehlen Sie einen Menuepunkt:\\> ";
const std::string km_prompt = "\nGeben Sie eine Entfernung in Kilometern ein:\\> ";
const std::string clear = "\x1b[H\x1b[2J";
const std::string read_error = "entfernungen: Fehler beim Lesen der Eingabe: Eingabefehler\n";
const std::string write_error = "entfernungen: Fehler beim Schreiben der Ausgabe: Platte voll\n";

struct session_case {
  const char* name;
  std::string input;
  memory_streams_options options;
  std::string output;
  console_state state;
  std::string errors;
  int status;
};

// Reads fail at byte `at`, reading `read_size` bytes at a time before.
memory_streams_options failing_read(std::size_t at, std::size_t read_size = 65536) {
  memory_streams_options options;
  options.read_failure = {at, "Eingabefehler"};
  options.read_size = read_size;
  return options;
}

memory_streams_options failing_write(std::size_t at, bool terminal = false) {
  memory_streams_options options;
  options.write_failure = {at, "Platte voll"};
  options.terminal = terminal;
  return options;
}

memory_streams_options as_terminal() {
  memory_streams_options options;
  options.terminal = true;
  return options;
}

memory_streams_options as_console() {
  memory_streams_options options;
  options.ctrl_z_console = true;
  return options;
}

// Test names show the case's name, not its bytes.
std::ostream& operator<<(std::ostream& out, const session_case& c) {
  return out << c.name;
}

class session_table : public testing::TestWithParam<session_case> {};

TEST_P(session_table, ends_as_stated) {
  const session_case& c = GetParam();
  memory_streams io(c.input, c.options);
  console con(io);
  main_menu(con);
  EXPECT_EQ(con.finish(), c.status);
  EXPECT_EQ(con.state(), c.state);
  EXPECT_EQ(io.output(), c.output);
  EXPECT_EQ(io.errors(), c.errors);
  EXPECT_EQ(io.reads_not_after(prompt_end), 0);
}

INSTANTIATE_TEST_SUITE_P(
    app, session_table,
    testing::Values(
        session_case{"choice_0", "0\n", {}, start, console_state::running, "", 0},
        session_case{
            "end_at_first_prompt", "", {}, start + "\n", console_state::input_ended, "", 0},
        session_case{"end_at_km_prompt",
                     "3 2",
                     {},
                     start + light_menu + km_prompt + "\n",
                     console_state::input_ended,
                     "",
                     0},
        session_case{"read_fails_at_once", "3 2\n", failing_read(0), start,
                     console_state::read_failed, read_error, 1},
        // The bytes before the failure are read and answered; nothing is written after it.
        session_case{"read_fails_later", "3 2\n", failing_read(2, 1), start + light_menu,
                     console_state::read_failed, read_error, 1},
        session_case{"write_fails_at_once", "0\n", failing_write(0), "",
                     console_state::write_failed, write_error, 1},
        session_case{"write_fails_in_the_start_screen", "0\n", failing_write(100),
                     start.substr(0, 100), console_state::write_failed, write_error, 1},
        session_case{"write_fails_at_the_final_newline", "", failing_write(start.size()), start,
                     console_state::write_failed, write_error, 1},
        session_case{"terminal", "0\n", as_terminal(), clear + start, console_state::running, "",
                     0},
        session_case{"terminal_clear_fails", "0\n", failing_write(3, true), clear.substr(0, 3),
                     console_state::write_failed, write_error, 1},
        session_case{"ctrl_z_line_of_a_console", "3\r\n\x1a\r\n0\r\n", as_console(),
                     start + light_menu + "\n", console_state::input_ended, "", 0},
        // Piped, 0x1A is a byte that is no number.
        session_case{"ctrl_z_piped",
                     "\x1a\r\n0\r\n",
                     {},
                     start + "\nFalsche Eingabe!\a\n" + main_menu_text,
                     console_state::running,
                     "",
                     0}),
    case_name{});

// A session piped in whole is written in few pieces: one before the first wait for input, and one
// when the input is used up; choice 0 ends it without a further wait.
TEST(session, a_piped_session_is_written_in_few_writes) {
  memory_streams io("1 2 1 1 1 8 2 0 2 2 2 1 3 10 1 8 9 1 0 0 3 1 7 1 3 2 1e13 9 0\n");
  console con(io);
  main_menu(con);
  EXPECT_EQ(con.finish(), 0);
  EXPECT_GT(io.output().size(), 5000u);
  EXPECT_LE(io.writes(), 2);
  EXPECT_EQ(io.reads_not_after(prompt_end), 0);
}

// Output that fails deep into a long session stops it at once: the bytes before the failure are
// exactly those of the same session without a failure, and the rest of the input is left unread.
TEST(session, write_failure_stops_a_long_session) {
  std::string input;
  for (int i = 0; i < 2000; ++i) {
    input += "1 2 2 2 ";  // the star list, then the planet list
  }
  memory_streams whole(input + "0\n");
  console reference(whole);
  main_menu(reference);
  ASSERT_EQ(reference.finish(), 0);
  ASSERT_GT(whole.output().size(), 1'000'000u);

  constexpr std::size_t failure_at = 500'000;
  memory_streams io(input + "0\n", failing_write(failure_at));
  console con(io);
  main_menu(con);
  EXPECT_EQ(con.finish(), 1);
  EXPECT_EQ(io.output(), whole.output().substr(0, failure_at));
  EXPECT_EQ(io.errors(), write_error);
  EXPECT_LT(con.consumed(), input.size() / 2);
}

}  // namespace
