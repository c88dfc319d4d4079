// Buffered console input and output on read(2) and write(2), with the flush and failure rules the
// dialogues rely on.
#include "console/console.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Large enough that a scripted session is read in one or two calls.
constexpr std::size_t read_chunk = 65536;
// Output beyond this is flushed even though no input is awaited, so that a program fed input
// endlessly (`yes 1 | entfernungen`) neither grows without bound nor misses a write failure.
constexpr std::size_t output_limit = 65536;

void fail(console& con, console_state state, int error_number) {
  con.state = state;
  con.error_number = error_number;
  con.output.clear();
}

// Writes all of `text` to `fd`, retrying after signals and partial writes.
bool write_all(int fd, std::string_view text, int& error_number) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      error_number = errno;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Reads more input after what is held; false at end of file or on failure.
bool read_more(console& con) {
  if (con.input_eof || stopped(con)) {
    return false;
  }
  if (con.input_fd < 0) {
    con.input_eof = true;
    return false;
  }
  // The read may wait for a person to type: everything written so far must be visible first.
  flush_output(con);
  if (stopped(con)) {
    return false;
  }
  // Drop what is consumed, so the buffer holds no more than the current number.
  con.input.erase(0, con.input_pos);
  con.input_pos = 0;
  const std::size_t held = con.input.size();
  con.input.resize(held + read_chunk);
  ssize_t got = 0;
  do {
    got = ::read(con.input_fd, con.input.data() + held, read_chunk);
  } while (got < 0 && errno == EINTR);
  if (got < 0) {
    con.input.resize(held);
    fail(con, console_state::read_failed, errno);
    return false;
  }
  con.input.resize(held + static_cast<std::size_t>(got));
  if (got == 0) {
    con.input_eof = true;
    return false;
  }
  return true;
}

}  // namespace

console make_fd_console(int input_fd, int output_fd) {
  console con;
  con.input_fd = input_fd;
  con.output_fd = output_fd;
  con.terminal = ::isatty(output_fd) == 1;
  return con;
}

console make_string_console(std::string_view input) {
  console con;
  con.input = input;
  return con;
}

void write_text(console& con, std::string_view text) {
  // After a read or write failure nothing more is written; after the end of input the final newline
  // still is.
  if (con.state == console_state::read_failed || con.state == console_state::write_failed) {
    return;
  }
  con.output.append(text);
  if (con.output.size() >= output_limit) {
    flush_output(con);
  }
}

void write_line(console& con, std::string_view text) {
  write_text(con, text);
  write_text(con, "\n");
}

void write_format(console& con, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::va_list again;
  va_copy(again, args);
  // Most texts fit here; "%.2lf" of a huge amount can need several hundred bytes.
  char buffer[256];
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (length >= 0 && static_cast<std::size_t>(length) < sizeof buffer) {
    write_text(con, std::string_view(buffer, static_cast<std::size_t>(length)));
  } else if (length >= 0) {
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, again);
    text.pop_back();
    write_text(con, text);
  }
  va_end(again);
}

void flush_output(console& con) {
  if (con.output.empty()) {
    return;
  }
  ++con.flushes;
  if (con.output_fd < 0) {
    con.captured.append(con.output);
    con.output.clear();
    return;
  }
  int error_number = 0;
  if (!write_all(con.output_fd, con.output, error_number)) {
    fail(con, console_state::write_failed, error_number);
    return;
  }
  con.output.clear();
}

int peek_byte(console& con, std::size_t offset) {
  while (con.input.size() - con.input_pos <= offset) {
    if (!read_more(con)) {
      return -1;
    }
  }
  return static_cast<unsigned char>(con.input[con.input_pos + offset]);
}

void consume(console& con, std::size_t count) {
  con.input_pos += count;
}

int finish_session(console& con) {
  if (con.state == console_state::input_ended) {
    // Leaves the shell's prompt on a line of its own after the program's last prompt.
    write_text(con, "\n");
  }
  flush_output(con);
  const char* what = nullptr;
  if (con.state == console_state::read_failed) {
    what = "entfernungen: Fehler beim Lesen der Eingabe: ";
  } else if (con.state == console_state::write_failed) {
    what = "entfernungen: Fehler beim Schreiben der Ausgabe: ";
  } else {
    return 0;
  }
  std::string message = what;
  message += std::strerror(con.error_number);
  message += '\n';
  int ignored = 0;
  write_all(STDERR_FILENO, message, ignored);
  return 1;
}
