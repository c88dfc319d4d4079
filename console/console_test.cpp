// The console's write pattern and failure handling, with the whole dialogue run in-process.
#include "console/console.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/main_menu.hpp"

namespace {

// A session through all three areas, as a script would pipe it in.
constexpr const char* session = "1 2 1 1 1 8 2 0 2 2 2 1 3 10 1 8 9 1 0 0 3 1 7 1 3 2 1e13 9 0\n";

std::string read_file(int fd) {
  std::string text;
  char chunk[4096];
  ::lseek(fd, 0, SEEK_SET);
  for (ssize_t got = ::read(fd, chunk, sizeof chunk); got > 0;
       got = ::read(fd, chunk, sizeof chunk)) {
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return text;
}

TEST(console, piped_session_is_written_in_few_flushes) {
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  const std::string text = session;
  ASSERT_EQ(::write(input[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  ::close(input[1]);
  std::FILE* output = std::tmpfile();
  ASSERT_NE(output, nullptr);

  console con = make_fd_console(input[0], ::fileno(output));
  EXPECT_EQ(main_menu(con), 0);
  ::close(input[0]);

  // One flush before the first wait for input, one when the input is used up; choice 0 ends it.
  EXPECT_LE(con.flushes, 2);
  console reference = make_string_console(session);
  EXPECT_EQ(main_menu(reference), 0);
  EXPECT_EQ(read_file(::fileno(output)), reference.captured);
  EXPECT_GT(reference.captured.size(), 5000u);
  std::fclose(output);
}

TEST(console, end_of_input_adds_a_final_newline_and_succeeds) {
  console con = make_string_console("4");
  EXPECT_EQ(main_menu(con), 0);
  EXPECT_EQ(con.state, console_state::input_ended);
  const std::string tail = "\nFalsche Eingabe!\a\n";
  const std::string prompt = "Menuepunkt:\\> ";
  ASSERT_GT(con.captured.size(), tail.size() + prompt.size());
  EXPECT_EQ(con.captured.substr(con.captured.size() - prompt.size() - 1), prompt + "\n");
}

TEST(console, write_failure_stops_the_dialogue) {
  const int full = ::open("/dev/full", O_WRONLY);
  if (full < 0) {
    GTEST_SKIP() << "no /dev/full";
  }
  // Input that would keep the star query going for a long time.
  std::string endless;
  for (int i = 0; i < 100000; ++i) {
    endless += "1 1\n";
  }
  console con = make_string_console(endless);
  con.output_fd = full;
  testing::internal::CaptureStderr();
  EXPECT_EQ(main_menu(con), 1);
  const std::string message = testing::internal::GetCapturedStderr();
  ::close(full);
  EXPECT_EQ(con.state, console_state::write_failed);
  EXPECT_NE(message.find("entfernungen: "), std::string::npos);
  // It stopped at the first failed flush, long before the input was used up.
  EXPECT_LT(con.input_pos, endless.size() / 2);
}

}  // namespace
