// The console's own rules, on the in-memory streams: how few writes a piped session costs, that
// every read waits behind a visible prompt, and the Windows console's Ctrl-Z line.
#include "console/console.hpp"

#include <gtest/gtest.h>

#include <string>

#include "console/kit.hpp"
#include "console/readers.hpp"
#include "platform/memory_streams.hpp"
#include "tests/case_name.hpp"

namespace {

TEST(console, holds_output_back_until_input_is_awaited) {
  memory_streams io("5 6\n");
  console con(io);
  con.write("first:\\> ");
  EXPECT_EQ(io.writes(), 0);
  EXPECT_EQ(read_number(con), 5);
  EXPECT_EQ(io.writes(), 1);
  con.write("second:\\> ");
  // The second number was read with the first: no read, so nothing needs to be shown yet.
  EXPECT_EQ(read_number(con), 6);
  EXPECT_EQ(io.writes(), 1);
  EXPECT_EQ(io.reads_not_after(prompt_end), 0);
  EXPECT_EQ(con.finish(), 0);
  EXPECT_EQ(io.output(), "first:\\> second:\\> ");
}

TEST(console, long_output_is_written_in_pieces_without_waiting_for_input) {
  memory_streams io("");
  console con(io);
  const std::string line(1000, 'x');
  for (int i = 0; i < 1000; ++i) {
    con.write(line);
  }
  // A program fed endlessly must not keep a megabyte back, nor write it one line at a time.
  EXPECT_GE(io.writes(), 2);
  EXPECT_LE(io.writes(), 100);
  EXPECT_EQ(con.finish(), 0);
  EXPECT_EQ(io.output().size(), 1000u * 1000u);
}

struct ctrl_z_case {
  const char* name;
  std::string input;
  bool ctrl_z_console;
  std::vector<std::optional<std::int32_t>> numbers;  // what read_number gives, in turn
  console_state state;                               // after the last read
};

// Test names show the case's name, not its bytes.
std::ostream& operator<<(std::ostream& out, const ctrl_z_case& c) {
  return out << c.name;
}

class ctrl_z_table : public testing::TestWithParam<ctrl_z_case> {};

// A line that starts with Ctrl-Z ends the input of a Windows console; anywhere else, and in any
// other input, the byte 0x1A is just a byte that is no number. The input comes a line per read, as
// from a console, and a byte per read, so that a line start may fall at the start of a read.
TEST_P(ctrl_z_table, ends_the_input_only_at_a_line_start_of_a_console) {
  const ctrl_z_case& c = GetParam();
  for (const std::size_t read_size : {std::size_t{1}, std::size_t{3}, std::size_t{1000}}) {
    memory_streams_options options;
    options.read_size = read_size;
    options.ctrl_z_console = c.ctrl_z_console;
    memory_streams io(c.input, options);
    console con(io);
    for (const auto& expected : c.numbers) {
      EXPECT_EQ(read_number(con), expected) << "read size " << read_size;
    }
    EXPECT_EQ(con.state(), c.state) << "read size " << read_size;
  }
}

constexpr auto none = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    console, ctrl_z_table,
    testing::Values(
        ctrl_z_case{"first_line", "\x1a\r\n5\r\n", true, {none}, console_state::input_ended},
        ctrl_z_case{
            "later_line", "5\r\n\x1a\r\n7\r\n", true, {5, none}, console_state::input_ended},
        ctrl_z_case{"after_blank_lines",
                    "\n\n\x1a"
                    "7",
                    true,
                    {none},
                    console_state::input_ended},
        ctrl_z_case{"inside_a_line", "5\x1a\r\n7\r\n", true, {5, none, 7}, console_state::running},
        ctrl_z_case{"after_space", " \x1a\n7", true, {none, 7}, console_state::running},
        ctrl_z_case{"piped", "\x1a\n5", false, {none, 5}, console_state::running},
        ctrl_z_case{"piped_later_line", "5\n\x1a\n7", false, {5, none, 7}, console_state::running}),
    case_name{});

}  // namespace
