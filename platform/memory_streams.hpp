// The standard streams in memory, for the tests and the fuzzers: the input is a string given at the
// start, and what the program writes is kept for the test to look at. A read or a write can be made
// to fail at a chosen byte with a chosen error text, and the streams can pose as a terminal and as
// a console whose lines may end the input with Ctrl-Z. They also keep, for each read, how much had
// been written before it, so that a test can check the rule that a person at a terminal depends
// on: the program has shown everything it wrote, which always ends in a prompt, before it waits.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/streams.hpp"

// A failure at byte `at` of a stream: the bytes before it go through, then the call fails.
struct stream_failure {
  std::size_t at = std::numeric_limits<std::size_t>::max();  // never, by default
  std::string text;
};

struct memory_streams_options {
  stream_failure read_failure;
  stream_failure write_failure;
  // At most this many bytes per read, as from a person who types line by line.
  std::size_t read_size = std::numeric_limits<std::size_t>::max();
  bool terminal = false;
  bool ctrl_z_console = false;
};

class memory_streams final : public streams {
 public:
  explicit memory_streams(std::string_view input, memory_streams_options options = {});

  read_result read_input(char* buffer, std::size_t size) override;
  bool write_output(std::string_view bytes) override;
  void write_error(std::string_view text) override;
  bool clear_screen() override;
  bool output_is_terminal() const override { return options_.terminal; }
  bool input_ends_at_ctrl_z() const override { return options_.ctrl_z_console; }
  std::string failure_text() const override { return failure_text_; }

  // Everything written to standard output; a cleared screen appears as the escape sequence a
  // terminal would get.
  const std::string& output() const { return output_; }
  // Everything written to standard error.
  const std::string& errors() const { return errors_; }
  // Calls that wrote to standard output.
  int writes() const { return writes_; }
  // Reads asked for while the output so far did not end in `prompt_end`.
  int reads_not_after(std::string_view prompt_end) const;

 private:
  std::string input_;
  std::size_t input_pos_ = 0;
  memory_streams_options options_;
  std::string output_;
  std::string errors_;
  std::string failure_text_;
  int writes_ = 0;
  std::vector<std::size_t> output_sizes_at_reads_;
};
