// The in-memory streams that every dialogue test runs on: reads in the sizes asked for, failures at
// the chosen byte, and the record of what had been shown before each read.
#include "platform/memory_streams.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/case_name.hpp"

namespace {

// Each read as the test sees it: the bytes it gave, "<ended>" or "<failed: TEXT>".
std::vector<std::string> read_all(memory_streams& io, std::size_t buffer_size) {
  std::vector<std::string> reads;
  std::string buffer(buffer_size, '\0');
  for (;;) {
    const read_result result = io.read_input(buffer.data(), buffer.size());
    if (result.status == read_status::data) {
      reads.push_back(buffer.substr(0, result.count));
    } else {
      reads.push_back(result.status == read_status::ended ? "<ended>"
                                                          : "<failed: " + io.failure_text() + ">");
      return reads;
    }
  }
}

struct read_case {
  const char* name;
  std::string input;
  std::size_t buffer_size;
  memory_streams_options options;
  std::vector<std::string> reads;
};

memory_streams_options read_size(std::size_t size) {
  memory_streams_options options;
  options.read_size = size;
  return options;
}

memory_streams_options read_failure(std::size_t at, std::size_t size = 100) {
  memory_streams_options options = read_size(size);
  options.read_failure = {at, "Input/output error"};
  return options;
}

// Name the cases in CTest's list instead of dumping their bytes, which hold addresses.
void PrintTo(const read_case& c, std::ostream* out) {
  *out << c.name;
}

class memory_streams_reads : public testing::TestWithParam<read_case> {};

TEST_P(memory_streams_reads, give_the_input_as_asked) {
  memory_streams io(GetParam().input, GetParam().options);
  EXPECT_EQ(read_all(io, GetParam().buffer_size), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(
    cases, memory_streams_reads,
    testing::Values(
        read_case{"whole_input_at_once", "1 2\n", 100, {}, {"1 2\n", "<ended>"}},
        read_case{"buffer_smaller_than_input", "abcde", 2, {}, {"ab", "cd", "e", "<ended>"}},
        read_case{
            "read_size_smaller_than_buffer", "abcde", 100, read_size(3), {"abc", "de", "<ended>"}},
        read_case{"empty_input", "", 100, {}, {"<ended>"}},
        read_case{"failure_inside_the_input",
                  "abcdef",
                  100,
                  read_failure(4),
                  {"abcd", "<failed: Input/output error>"}},
        read_case{"failure_inside_a_read",
                  "abcdef",
                  100,
                  read_failure(4, 3),
                  {"abc", "d", "<failed: Input/output error>"}},
        read_case{
            "failure_at_the_start", "abc", 100, read_failure(0), {"<failed: Input/output error>"}},
        read_case{"failure_after_the_end", "abc", 100, read_failure(10), {"abc", "<ended>"}}),
    case_name{});

struct write_case {
  const char* name;
  std::size_t failure_at;
  std::vector<std::string> writes;
  std::string output;
  std::vector<bool> results;
};

void PrintTo(const write_case& c, std::ostream* out) {
  *out << c.name;
}

class memory_streams_writes : public testing::TestWithParam<write_case> {};

TEST_P(memory_streams_writes, keep_the_bytes_before_the_failure) {
  memory_streams_options options;
  options.write_failure = {GetParam().failure_at, "No space left on device"};
  memory_streams io("", options);
  std::vector<bool> results;
  for (const std::string& bytes : GetParam().writes) {
    results.push_back(io.write_output(bytes));
  }
  EXPECT_EQ(results, GetParam().results);
  EXPECT_EQ(io.output(), GetParam().output);
  EXPECT_EQ(io.writes(), static_cast<int>(GetParam().writes.size()));
  if (!results.empty() && !results.back()) {
    EXPECT_EQ(io.failure_text(), "No space left on device");
  }
}

INSTANTIATE_TEST_SUITE_P(
    cases, memory_streams_writes,
    testing::Values(write_case{"no_failure", 100, {"ab", "cd"}, "abcd", {true, true}},
                    write_case{"failure_inside_a_write", 3, {"ab", "cd"}, "abc", {true, false}},
                    write_case{"failure_between_writes", 2, {"ab", "cd"}, "ab", {true, false}},
                    write_case{"failure_at_the_start", 0, {"ab"}, "", {false}},
                    write_case{"failure_after_a_failure", 1, {"ab", "cd"}, "a", {false, false}}),
    case_name{});

TEST(memory_streams, count_the_reads_not_after_a_prompt) {
  memory_streams io("1\n2\n3\n", read_size(2));
  char buffer[8];
  const std::string_view prompt_end = ":\\> ";
  (void)io.read_input(buffer, sizeof buffer);  // nothing shown yet
  io.write_output("Frage:\\> ");
  (void)io.read_input(buffer, sizeof buffer);
  io.write_output("Antwort\n");
  (void)io.read_input(buffer, sizeof buffer);  // an answer, no prompt
  io.write_output("noch eine:\\> ");
  (void)io.read_input(buffer, sizeof buffer);
  EXPECT_EQ(io.reads_not_after(prompt_end), 2);
  EXPECT_EQ(io.reads_not_after("\n"), 3);
}

TEST(memory_streams, keep_errors_and_a_cleared_screen_apart) {
  memory_streams io("");
  io.write_error("entfernungen: Fehler\n");
  EXPECT_TRUE(io.clear_screen());
  EXPECT_EQ(io.output(), "\x1b[H\x1b[2J");
  EXPECT_EQ(io.errors(), "entfernungen: Fehler\n");
}

}  // namespace
