// The console every dialogue talks through: buffered standard input and output written by hand on
// read(2) and write(2). Output is held back until the program is about to wait for input, so that a
// person at a terminal sees each prompt before typing while a session piped in whole costs only a
// few writes. A read or write failure, or the end of the input, stops the console: from then on the
// readers report no number and every dialogue returns to its caller, up to the entry.
// The console can also run on a string of input with its output captured, for tests and fuzzers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class console_state {
  running,
  input_ended,   // a reader met the end of the input
  read_failed,   // standard input could not be read
  write_failed,  // standard output could not be written
};

struct console {
  int input_fd = -1;      // -1: the input is only what `input` holds from the start
  int output_fd = -1;     // -1: flushed output is appended to `captured`
  bool terminal = false;  // output goes to a terminal, whose screen can be cleared
  std::string input;      // bytes read, consumed up to `input_pos`
  std::size_t input_pos = 0;
  bool input_eof = false;  // the source said end of file; it is not asked again
  std::string output;      // written, not yet flushed
  std::string captured;    // flushed output of a console without an output descriptor
  int flushes = 0;         // flushes that wrote something, for tests of the write pattern
  int error_number = 0;    // errno of a read or write failure
  console_state state = console_state::running;
};

// A console on two open descriptors, standard input and output in the program.
console make_fd_console(int input_fd, int output_fd);
// A console whose whole input is `input` and whose output is kept in `captured`.
console make_string_console(std::string_view input);

// True once the console has stopped: end of input, a read failure or a write failure.
inline bool stopped(const console& con) {
  return con.state != console_state::running;
}

void write_text(console& con, std::string_view text);
// Writes the text and one newline.
void write_line(console& con, std::string_view text);
// Writes a printf-formatted text.
void write_format(console& con, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;

// Sends held-back output to its destination; a failure stops the console.
void flush_output(console& con);

// The byte `offset` places after the next unconsumed one, reading more input when needed (and
// flushing output first, since the read may wait). -1 when the input ends or cannot be read there.
int peek_byte(console& con, std::size_t offset);
// Drops `count` bytes that peek_byte has shown.
void consume(console& con, std::size_t count);

// Ends the session: writes the final newline after an end of input, flushes, and reports a read or
// write failure on standard error. Returns the process exit status.
int finish_session(console& con);
