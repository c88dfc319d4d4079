// The benchmark: the program against the cost of writing its bytes. Each command is started
// directly (no shell) with standard input from a file and standard output a pipe that this harness
// reads and throws away; the two commands of a pair run alternately, so both meet the same machine.
// It prints each figure beside its floor, the ratio and the target:
//   - a scripted session of 300,000 dialogues against `cat` of the program's own output of it;
//   - start-up on empty input against `cat` of the same bytes;
//   - peak resident memory for 1,000 and 300,000 dialogues and for numbers of 200 million digits;
//   - heap allocations for 1,000 and 300,000 dialogues (under valgrind), which must be equal.
// Usage: bench PROGRAM DYNAMIC_PROGRAM MAKE_SESSION WORK_DIR
// DYNAMIC_PROGRAM is the same program linked dynamically, for valgrind to count its allocations.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "console/kit.hpp"

namespace {

constexpr int session_runs = 11;
constexpr int startup_runs = 500;
constexpr long small_session = 1000;
constexpr long large_session = 300000;
// The long numbers typed at the kilometre prompt.
constexpr std::size_t long_number_digits = 200'000'000;

struct run_result {
  double seconds = 0;
  double cpu_seconds = 0;
  long max_rss_kib = 0;
  int status = -1;
  std::string tail;  // the last bytes of the output read through the pipe
};

// The last bytes of a run's output kept to see how it ended.
constexpr std::size_t tail_size = 256;

// Runs `argv` with standard input from `input` and standard output into a pipe that is read here
// and thrown away, or into the file `output_file`. fork, not vfork or posix_spawn: a child that
// shares this process's memory until exec would count its peak in its own ru_maxrss.
run_result run(const std::vector<std::string>& argv, const std::string& input,
               const char* output_file = nullptr, const char* error_file = nullptr) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  std::vector<char*> args;
  for (const std::string& arg : argv) {
    args.push_back(const_cast<char*>(arg.c_str()));
  }
  args.push_back(nullptr);

  run_result result;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in = ::open(input.c_str(), O_RDONLY);
    const int out = output_file != nullptr ? ::open(output_file, O_WRONLY | O_CREAT | O_TRUNC, 0644)
                                           : pipe_fds[1];
    ::dup2(in, STDIN_FILENO);
    ::dup2(out, STDOUT_FILENO);
    if (error_file != nullptr) {
      ::dup2(::open(error_file, O_WRONLY | O_CREAT | O_TRUNC, 0644), STDERR_FILENO);
    }
    ::close(pipe_fds[0]);
    ::execvp(args[0], args.data());
    ::_exit(127);
  }
  ::close(pipe_fds[1]);
  static char buffer[1 << 14];
  for (ssize_t got = ::read(pipe_fds[0], buffer, sizeof buffer); got != 0;
       got = ::read(pipe_fds[0], buffer, sizeof buffer)) {
    if (got > 0) {
      result.tail.append(buffer, static_cast<std::size_t>(got));
      if (result.tail.size() > tail_size) {
        result.tail.erase(0, result.tail.size() - tail_size);
      }
    }
  }
  ::close(pipe_fds[0]);
  int status = 0;
  rusage usage{};
  ::wait4(pid, &status, 0, &usage);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  result.max_rss_kib = usage.ru_maxrss;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

void write_file(const std::string& path, const std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file) != text.size() ||
      std::fclose(file) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

std::size_t file_size(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct pair_result {
  double program = 0;
  double floor = 0;
  double program_cpu = 0;
};

// Medians of `runs` alternating runs of the program and of cat on the same output.
pair_result time_pair(const std::string& program, const std::string& input,
                      const std::string& output, int runs) {
  std::vector<double> program_times;
  std::vector<double> cat_times;
  std::vector<double> cpu_times;
  for (int i = 0; i < runs; ++i) {
    const run_result mine = run({program}, input);
    const run_result cat = run({"cat"}, output);
    if (mine.status != 0 || cat.status != 0) {
      std::fprintf(stderr, "a timed run failed: status %d and %d\n", mine.status, cat.status);
      std::exit(1);
    }
    program_times.push_back(mine.seconds);
    cpu_times.push_back(mine.cpu_seconds);
    cat_times.push_back(cat.seconds);
  }
  return {median(program_times), median(cat_times), median(cpu_times)};
}

// A timed figure beside its floor; the target is the largest ratio allowed.
void print_row(const char* what, double value, double floor, double target) {
  const double ratio = value / floor;
  std::printf("%-48s %10.4f %10.4f %-4s %7.2f   <= %-7.1f %s\n", what, value, floor, "s", ratio,
              target, ratio <= target ? "ok" : "MISSED");
}

// Heap allocations of a run under valgrind, which finds the allocator of a static program too.
std::optional<long> heap_allocations(const std::string& program, const std::string& input,
                                     const std::string& work) {
  const std::string log = work + "/valgrind.log";
  const run_result result = run({"valgrind", "--tool=memcheck", "--soname-synonyms=somalloc=NONE",
                                 "--leak-check=no", "--log-file=" + log, program},
                                input);
  std::FILE* file = std::fopen(log.c_str(), "r");
  if (result.status == 127 || file == nullptr) {
    return std::nullopt;
  }
  std::string text;
  char line[512];
  while (std::fgets(line, sizeof line, file) != nullptr) {
    text += line;
  }
  std::fclose(file);
  std::smatch match;
  if (!std::regex_search(text, match, std::regex("total heap usage: ([0-9,]+) allocs"))) {
    return std::nullopt;
  }
  std::string count = match[1];
  count.erase(std::remove(count.begin(), count.end(), ','), count.end());
  return std::stol(count);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: bench PROGRAM DYNAMIC_PROGRAM MAKE_SESSION WORK_DIR\n");
    return 2;
  }
  const std::string program = argv[1];
  const std::string dynamic_program = argv[2];
  const std::string make_session = argv[3];
  const std::string work = argv[4];

  // The inputs, and the program's output of each, which cat then writes as the floor.
  const std::string empty = work + "/empty.in";
  write_file(empty, "");
  const std::string small = work + "/small.in";
  const std::string large = work + "/large.in";
  run({make_session, std::to_string(small_session)}, empty, small.c_str());
  run({make_session, std::to_string(large_session)}, empty, large.c_str());
  const std::string large_out = work + "/large.out";
  run({program}, large, large_out.c_str());
  const std::string empty_out = work + "/empty.out";
  run({program}, empty, empty_out.c_str());

  std::printf("%-48s %10s %10s %-4s %7s   %-10s\n", "figure", "program", "floor", "", "ratio",
              "target");
  const pair_result session = time_pair(program, large, large_out, session_runs);
  print_row("session of 300,000 dialogues (median wall)", session.program, session.floor, 1.5);
  std::printf("%-48s %10.4f %10.4f %-4s %7.2f   (%zu bytes of output)\n",
              "  its CPU time against its wall time", session.program_cpu, session.program, "s",
              session.program_cpu / session.program, file_size(large_out));
  const pair_result startup = time_pair(program, empty, empty_out, startup_runs);
  print_row("start-up on empty input (median wall)", startup.program, startup.floor, 0.8);

  constexpr long memory_limit_kib = 1536;
  auto memory_row = [&](const char* what, const std::string& input, const char* ending) {
    const run_result result = run({program}, input);
    const bool ended_well = result.status == 0 && result.tail.find(ending) != std::string::npos;
    std::printf("%-48s %10ld %10ld %-4s %7s   %-10s %s\n", what, result.max_rss_kib,
                memory_limit_kib, "KiB", "", "< 1.5 MiB",
                result.max_rss_kib < memory_limit_kib && ended_well ? "ok" : "MISSED");
    if (!ended_well) {
      std::printf("  status %d, output did not end as expected\n", result.status);
    }
  };
  memory_row("peak memory, 1,000 dialogues", small, prompt_end);
  memory_row("peak memory, 300,000 dialogues", large, prompt_end);
  // The kilometre prompt gets PREFIX, 200 million times DIGIT, then SUFFIX. The files are written
  // a piece at a time: this process stays small, since its pages would count for the child's.
  const struct {
    const char* what;
    const char* prefix;
    char digit;
    const char* suffix;
    const char* ending;
  } long_numbers[] = {
      {"peak memory, 200 million digits", "", '9', "", "Falsche Eingabe!"},
      {"peak memory, 200 million leading zeros", "", '0', "1", "\n0.000003 Lichtsekunden"},
      {"peak memory, 200 million zeros after the point", "0.", '0', "1",
       "\n0.000000 Lichtsekunden"},
      {"peak memory, an exponent of 200 million digits", "1e", '9', "", "Falsche Eingabe!"},
  };
  const std::string long_input = work + "/long.in";
  for (const auto& number : long_numbers) {
    std::FILE* file = std::fopen(long_input.c_str(), "wb");
    std::fprintf(file, "3 2 %s", number.prefix);
    char piece[4096];
    std::memset(piece, number.digit, sizeof piece);
    for (std::size_t written = 0; written < long_number_digits; written += sizeof piece) {
      std::fwrite(piece, 1, std::min(sizeof piece, long_number_digits - written), file);
    }
    std::fprintf(file, "%s\n0\n", number.suffix);
    std::fclose(file);
    memory_row(number.what, long_input, number.ending);
  }
  std::remove(long_input.c_str());

  const auto small_allocations = heap_allocations(dynamic_program, small, work);
  const auto large_allocations = heap_allocations(dynamic_program, large, work);
  if (small_allocations && large_allocations) {
    std::printf("%-48s %10ld %10ld %-4s %7s   %-10s %s\n", "heap allocations, 300,000 and 1,000",
                *large_allocations, *small_allocations, "", "", "equal",
                *large_allocations == *small_allocations ? "ok" : "MISSED");
  } else {
    std::printf("heap allocations: valgrind is missing or gave no count\n");
  }
  return 0;
}
