// Fuzz target: the whole dialogue run in-process on arbitrary bytes as its input. Whatever is
// typed, the run must end, every prompt must consume input or end the run (so no dialogue can
// loop), the output must stay within a fixed amount per input byte, and it must hold only the
// program's own characters.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/main_menu.hpp"
#include "console/kit.hpp"
#include "platform/memory_streams.hpp"

namespace {

void check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "dialogue fault: %s\n", what);
    std::abort();
  }
}

// The longest answer to one typed byte: the star list, about 1.4 kB, follows the three bytes "1 2".
constexpr std::size_t output_per_input_byte = 1000;
// The start screen and the first main menu, written before anything is read.
constexpr std::size_t output_before_input = 1000;

std::size_t count(std::string_view text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string_view::npos;
       at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

// Printable ASCII, tab, newline, the bell of the error message and the one Latin-1 "ae".
bool own_character(unsigned char c) {
  return (c >= ' ' && c <= '~') || c == '\t' || c == '\n' || c == '\a' || c == 0xE4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  memory_streams io(std::string_view(reinterpret_cast<const char*>(data), size));
  console con(io);
  main_menu(con);
  check(con.state() == console_state::running || con.state() == console_state::input_ended,
        "state");
  check(con.finish() == 0, "exit status");
  check(io.reads_not_after(prompt_end) == 0, "a read before the output was shown");
  const std::string& output = io.output();
  // Each prompt ends in "\> " and is followed by one read, which consumes a byte or ends the run.
  check(count(output, prompt_end) <= size + 1, "a prompt that consumed nothing");
  check(output.size() <= output_before_input + output_per_input_byte * size, "output bound");
  for (const char c : output) {
    check(own_character(static_cast<unsigned char>(c)), "foreign character in the output");
  }
  return 0;
}
