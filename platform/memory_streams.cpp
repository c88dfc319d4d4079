// The in-memory streams: input from a string, output kept, failures where the test asks for them.
#include "platform/memory_streams.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

memory_streams::memory_streams(std::string_view input, memory_streams_options options)
    : input_(input), options_(std::move(options)) {}

read_result memory_streams::read_input(char* buffer, std::size_t size) {
  output_sizes_at_reads_.push_back(output_.size());
  if (input_pos_ >= options_.read_failure.at) {
    failure_text_ = options_.read_failure.text;
    return {read_status::failed, 0};
  }
  const std::size_t end = std::min(input_.size(), options_.read_failure.at);
  const std::size_t count = std::min({size, end - input_pos_, options_.read_size});
  if (count == 0) {
    return {read_status::ended, 0};
  }
  std::memcpy(buffer, input_.data() + input_pos_, count);
  input_pos_ += count;
  return {read_status::data, count};
}

bool memory_streams::write_output(std::string_view bytes) {
  ++writes_;
  const std::size_t room =
      options_.write_failure.at - std::min(output_.size(), options_.write_failure.at);
  output_.append(bytes.substr(0, room));
  if (bytes.size() > room) {
    failure_text_ = options_.write_failure.text;
    return false;
  }
  return true;
}

void memory_streams::write_error(std::string_view text) {
  errors_.append(text);
}

bool memory_streams::clear_screen() {
  return write_output(clear_screen_sequence);
}

int memory_streams::reads_not_after(std::string_view prompt_end) const {
  return static_cast<int>(std::count_if(
      output_sizes_at_reads_.begin(), output_sizes_at_reads_.end(), [&](std::size_t size) {
        return !std::string_view(output_).substr(0, size).ends_with(prompt_end);
      }));
}
