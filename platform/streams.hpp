// The program's one contact with the system: standard input, output and error, and the terminal.
// Everything above this layer talks to the streams only through this abstract class, so that the
// same dialogue code runs on POSIX systems (WASI included), on Windows, and in memory for the tests
// and fuzzers. Each back end lives in a file of its own: posix_streams.cpp, windows_streams.cpp and
// memory_streams.cpp.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

// What clears a terminal's screen (ANSI: cursor home, erase the display), where a terminal
// understands control sequences; the web page's console reads it as such too.
constexpr std::string_view clear_screen_sequence = "\x1b[H\x1b[2J";

enum class read_status {
  data,    // at least one byte was read
  ended,   // the input has ended
  failed,  // the input could not be read; failure_text() says why
};

struct read_result {
  read_status status = read_status::ended;
  std::size_t count = 0;  // bytes read, for read_status::data
};

class streams {
 public:
  virtual ~streams() = default;

  // Reads up to `size` bytes of standard input into `buffer`; it may wait for a person to type.
  virtual read_result read_input(char* buffer, std::size_t size) = 0;
  // Writes all of `bytes` to standard output; false when that fails.
  virtual bool write_output(std::string_view bytes) = 0;
  // Writes a message to standard error. A failure there has nowhere to be reported.
  virtual void write_error(std::string_view text) = 0;
  // Clears the terminal's screen; false when that fails. Only called when output_is_terminal().
  virtual bool clear_screen() = 0;

  // Standard output is a terminal (a console window), whose screen can be cleared.
  virtual bool output_is_terminal() const = 0;
  // Standard input is a console where a line that starts with Ctrl-Z (byte 0x1A) ends the input,
  // as on Windows.
  virtual bool input_ends_at_ctrl_z() const = 0;
  // The system's text for the error of the last failed read or write, in the user's language where
  // the system has it.
  virtual std::string failure_text() const = 0;
};

// The process's standard streams on this platform.
std::unique_ptr<streams> open_standard_streams();
