// The built program on standard streams left in non-blocking mode, as a shell or a previous program
// may leave a terminal or a pipe: it must wait until they are ready, not take "try again" for a
// failure. The test holds the input back until the program has shown its first prompt, and drains
// the output only once the program has filled the pipe, so the program meets both for certain.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace {

constexpr const char* program = ENTFERNUNGEN_PROGRAM;

// Starts the program with the given descriptors as standard input and output.
pid_t start_program(int input, int output) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGPIPE, SIG_DFL);
    ::dup2(input, STDIN_FILENO);
    ::dup2(output, STDOUT_FILENO);
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

int exit_status(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void set_nonblocking(int fd) {
  ASSERT_EQ(::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK), 0);
}

// Waits until `done` holds, at most ten seconds; false if it never did.
template <typename condition>
bool wait_until(condition done) {
  for (int waited = 0; waited < 1000; ++waited) {
    if (done()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Whether the program waits in poll(2), as Linux shows in /proc; nothing where that is not shown.
std::optional<bool> waits_in_poll(pid_t pid) {
  std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/wchan").c_str(), "r");
  if (file == nullptr) {
    return std::nullopt;
  }
  char text[128] = {};
  const std::size_t got = std::fread(text, 1, sizeof text - 1, file);
  std::fclose(file);
  const std::string wait(text, got);
  if (wait.empty() || wait == "0") {
    return std::nullopt;
  }
  return wait.find("poll") != std::string::npos;
}

std::string read_all(int fd) {
  std::string text;
  char chunk[65536];
  for (ssize_t got = ::read(fd, chunk, sizeof chunk); got > 0;
       got = ::read(fd, chunk, sizeof chunk)) {
    text.append(chunk, static_cast<std::size_t>(got));
  }
  return text;
}

TEST(nonblocking, input_is_waited_for) {
  // A program that gave up early has closed the pipe: the write below then fails instead of
  // ending the test.
  ::signal(SIGPIPE, SIG_IGN);
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  set_nonblocking(input[0]);
  std::FILE* output = std::tmpfile();
  ASSERT_NE(output, nullptr);
  const pid_t pid = start_program(input[0], ::fileno(output));
  ::close(input[0]);
  // The program shows its first prompt before it reads, and then finds the pipe empty.
  ASSERT_TRUE(wait_until([&] {
    ::lseek(::fileno(output), 0, SEEK_SET);
    return read_all(::fileno(output)).ends_with("Waehlen Sie einen Menuepunkt:\\> ") &&
           waits_in_poll(pid).value_or(true);
  })) << "no first prompt, or no wait for input";
  const std::string answers = "3 2 384400 0\n";
  ASSERT_EQ(::write(input[1], answers.data(), answers.size()),
            static_cast<ssize_t>(answers.size()));
  ::close(input[1]);
  EXPECT_EQ(exit_status(pid), 0);
  ::lseek(::fileno(output), 0, SEEK_SET);
  EXPECT_NE(read_all(::fileno(output)).find("\n1.282220 Lichtsekunden\n"), std::string::npos);
  std::fclose(output);
}

TEST(nonblocking, output_is_waited_for) {
  std::FILE* input = std::tmpfile();
  ASSERT_NE(input, nullptr);
  std::string answers;
  for (int i = 0; i < 500; ++i) {
    answers += "1 2 ";  // the star list, about 1.6 kB each: far more than a pipe holds
  }
  answers += "0\n";
  ASSERT_EQ(std::fwrite(answers.data(), 1, answers.size(), input), answers.size());
  std::fflush(input);
  std::rewind(input);
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  set_nonblocking(output[1]);
  const pid_t pid = start_program(::fileno(input), output[1]);
  ::close(output[1]);
  // The program fills the pipe before anyone reads it, and then waits for room: in poll(2) where
  // Linux shows it, else once the pipe has stopped filling for a while.
  int last = -1;
  int still = 0;
  ASSERT_TRUE(wait_until([&] {
    int waiting = 0;
    if (::ioctl(output[0], FIONREAD, &waiting) != 0 || waiting == 0) {
      return false;
    }
    still = waiting == last ? still + 1 : 0;
    last = waiting;
    return waits_in_poll(pid).value_or(still >= 20);
  })) << "the program never waited for room in the pipe";
  const std::string text = read_all(output[0]);
  ::close(output[0]);
  EXPECT_EQ(exit_status(pid), 0);
  std::size_t lists = 0;
  for (std::size_t at = text.find("Mintaka\t\tOrion\t\t1800.0 \n"); at != std::string::npos;
       at = text.find("Mintaka\t\tOrion\t\t1800.0 \n", at + 1)) {
    ++lists;
  }
  EXPECT_EQ(lists, 500u);
  std::fclose(input);
}

TEST(nonblocking, a_failing_wait_is_a_read_failure) {
  // With no descriptors allowed, poll(2) fails with EINVAL. Reading again at once would spin until
  // input came; the program must give up with the read failure instead.
  if (!ENTFERNUNGEN_PROGRAM_STATIC) {
    GTEST_SKIP() << "a dynamically linked program cannot load its libraries without descriptors";
  }
  int input[2];
  ASSERT_EQ(::pipe(input), 0);
  set_nonblocking(input[0]);
  std::FILE* output = std::tmpfile();
  std::FILE* errors = std::tmpfile();
  ASSERT_NE(output, nullptr);
  ASSERT_NE(errors, nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(input[0], STDIN_FILENO);
    ::dup2(::fileno(output), STDOUT_FILENO);
    ::dup2(::fileno(errors), STDERR_FILENO);
    ::setenv("LC_ALL", "C", 1);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_NOFILE, &none);
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(input[0]);
  // The input stays open and empty all the while, so a program that spins instead of giving up
  // never ends: its end is the proof, however long the machine takes to get there. The bound only
  // keeps a spinning program from holding up the suite.
  int status = 0;
  pid_t ended = 0;
  for (int waited = 0; waited < 3000 && ended == 0; ++waited) {
    ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  if (ended == 0) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
  }
  ::close(input[1]);
  ASSERT_EQ(ended, pid) << "still running after 30 s: it does not give up on the failing wait";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  ::lseek(::fileno(errors), 0, SEEK_SET);
  EXPECT_EQ(
      read_all(::fileno(errors)),
      std::string("entfernungen: Fehler beim Lesen der Eingabe: ") + std::strerror(EINVAL) + "\n");
  std::fclose(output);
  std::fclose(errors);
}

}  // namespace
