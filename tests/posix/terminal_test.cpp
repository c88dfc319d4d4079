// The built program on a pseudo-terminal: what only a terminal shows. The screen is cleared, each
// prompt is on the screen before the program waits (the test sends an answer only after it has seen
// the prompt, so a prompt held back in a buffer makes the test time out), and the "ä" is written in
// the terminal's encoding: UTF-8 under a UTF-8 locale, the Latin-1 byte under any other.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* program = ENTFERNUNGEN_PROGRAM;
constexpr int wait_milliseconds = 5000;

constexpr const char* main_prompt = "\nWaehlen Sie einen Menuepunkt:\\> ";
constexpr const char* area_prompt = "\r\nWaehlen Sie einen Menuepunkt:\\> ";

struct terminal_session {
  int master = -1;
  pid_t pid = -1;
  std::string screen;      // everything the terminal received
  std::size_t cursor = 0;  // where the search for the next text starts
};

// Starts the program on a new terminal with LC_ALL set to `locale`.
terminal_session start_program(const char* locale = "C") {
  terminal_session session;
  session.pid = ::forkpty(&session.master, nullptr, nullptr, nullptr);
  if (session.pid == 0) {
    ::setenv("LC_ALL", locale, 1);
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return session;
}

// Reads what the program writes until `done` holds or nothing more comes within the time limit.
template <typename predicate>
bool read_until(terminal_session& session, predicate done) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_milliseconds);
  while (!done()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{session.master, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
      return false;
    }
    char chunk[4096];
    const ssize_t got = ::read(session.master, chunk, sizeof chunk);
    if (got <= 0) {
      return false;  // the program has closed the terminal
    }
    session.screen.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

// Reads until `text` appears after the cursor; the cursor then moves past it.
bool wait_for(terminal_session& session, const std::string& text) {
  return read_until(session, [&] {
    const std::size_t found = session.screen.find(text, session.cursor);
    if (found == std::string::npos) {
      return false;
    }
    session.cursor = found + text.size();
    return true;
  });
}

void send(terminal_session& session, const std::string& keys) {
  ASSERT_EQ(::write(session.master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
}

// Waits for the program to end and returns its exit status, or -1 if it did not end normally.
int exit_status(terminal_session& session) {
  // Reads the rest, so the program cannot block on a full terminal.
  read_until(session, [] { return false; });
  int status = 0;
  ::waitpid(session.pid, &status, 0);
  ::close(session.master);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A dialogue as a list of (text to wait for, keys to send once it has appeared).
using dialogue = std::vector<std::pair<std::string, std::string>>;

void run_dialogue(const dialogue& steps, const char* locale = "C") {
  terminal_session session = start_program(locale);
  ASSERT_GT(session.pid, 0);
  for (const auto& [text, keys] : steps) {
    ASSERT_TRUE(wait_for(session, text)) << "never saw \"" << text << "\"; the screen so far:\n"
                                         << session.screen;
    send(session, keys);
  }
  EXPECT_EQ(exit_status(session), 0) << session.screen;
}

TEST(terminal, clears_the_screen_and_shows_the_prompt_before_waiting) {
  terminal_session session = start_program();
  ASSERT_GT(session.pid, 0);
  ASSERT_TRUE(wait_for(session, main_prompt)) << session.screen;
  EXPECT_EQ(session.screen.rfind("\x1b[H\x1b[2J" + std::string(54, '*') + "\r\n", 0), 0u)
      << session.screen;
  // Ctrl-D at the prompt is the end of the input: the program ends on a fresh line, successfully.
  send(session, "\x04");
  EXPECT_EQ(exit_status(session), 0);
  EXPECT_EQ(session.screen.substr(session.cursor), "\r\n");
}

TEST(terminal, light_dialogues_show_every_prompt) {
  run_dialogue({
      {main_prompt, "3\n"},
      {"Abbruch\r\n\r\nWaehlen Sie einen Menuepunkt:\\> ", "1\n"},
      {"Ihre Auswahl:\\> ", "7\n"},
      {"Lichtjahre moechten Sie in km umrechnen?:\\> ", "1\n"},
      {"1.0 Lichtjahre sind 9.46053e+12 km.\r\n", ""},
      {main_prompt, "3 2\n"},  // typed ahead: straight into the kilometre dialogue
      {"Kilometern ein:\\> ", "384400\n"},
      {"1.282220 Lichtsekunden\r\n", ""},
      {main_prompt, "0\n"},
  });
}

TEST(terminal, star_dialogues_show_every_prompt) {
  run_dialogue({
      {main_prompt, "1\n"},
      {area_prompt, "1\n"},
      {"Waehlen Sie ein Ziel:\\> ", "8\n"},
      {"1 ja\t2 nein:\\> ", "1\n"},
      {"Pollux im Sternbild Zwillinge ist 321657968985086.188 Kilometer", ""},
      {"Waehlen Sie ein Ziel:\\> ", "0\n"},
      {main_prompt, "1\n"},
      {area_prompt, "2\n"},
      {"Mintaka\t\tOrion\t\t1800.0 \r\n", ""},
      {main_prompt, "0\n"},
  });
}

TEST(terminal, planet_dialogues_show_every_prompt) {
  run_dialogue({
      {main_prompt, "2\n"},
      {area_prompt, "1\n"},
      {"Startplaneten aus:\\> ", "3\n"},
      {"Zielplaneten aus:\\> ", "10\n"},
      {"1 ja\t2 nein:\\> ", "1\n"},
      {" 8 Minuten und 20.346139 Sekunden\r\n", ""},
      {"Startplaneten aus:\\> ", "0\n"},
      {"Zielplaneten aus:\\> ", "0\n"},
      {main_prompt, "2\n"},
      {area_prompt, "2\n"},
      {"Entfernungen im Durchschnitt\r\n", ""},
      {main_prompt, "\x04"},
  });
}

// The planet report's "ä": UTF-8 on a UTF-8 terminal, the one byte 0xE4 on a C-locale terminal.
TEST(terminal, shows_the_umlaut_in_the_terminals_encoding) {
  const std::pair<const char*, std::string> cases[] = {
      {"C.UTF-8", "zur Sonne betr\xC3\xA4gt 150000000 km\r\n"},
      {"C", "zur Sonne betr\xE4gt 150000000 km\r\n"},
  };
  for (const auto& [locale, report] : cases) {
    SCOPED_TRACE(locale);
    run_dialogue(
        {
            {main_prompt, "2\n"},
            {area_prompt, "1\n"},
            {"Startplaneten aus:\\> ", "3 10\n"},
            {report, ""},
            {"1 ja\t2 nein:\\> ", "2\n"},
            {"Startplaneten aus:\\> ", "\x04"},
        },
        locale);
  }
}

}  // namespace
