// The console every dialogue talks through: standard input and output, buffered by hand on the
// platform's streams. Output is held back until the program is about to wait for input, so that a
// person at a terminal sees each prompt before typing while a session piped in whole costs only a
// few writes. A read or write failure, or the end of the input, stops the console: from then on the
// readers report no number and every dialogue returns to its caller, up to the entry, which ends
// the session with finish(). The program has no exceptions (its WebAssembly build has none), so
// every dialogue checks stopped() after each read and returns at once when it is set.
//
// The readers look at the input through peek() and consume(); only the console itself changes its
// state and its buffers. Both buffers have a fixed size, so a session of any length and a number of
// any length run in bounded memory.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/streams.hpp"

// Every message on standard error starts with the program's name, as Unix programs do.
constexpr std::string_view message_prefix = "entfernungen: ";

enum class console_state {
  running,
  input_ended,   // a reader met the end of the input
  read_failed,   // standard input could not be read
  write_failed,  // standard output could not be written
};

class console {
 public:
  explicit console(streams& io);

  console_state state() const { return state_; }
  // True once the console has stopped: end of input, a read failure or a write failure.
  bool stopped() const { return state_ != console_state::running; }
  // Bytes of input consumed so far.
  std::size_t consumed() const { return consumed_; }

  // Appends to the output. Nothing is written after a read or write failure; after the end of the
  // input the final newline still is.
  void write(std::string_view text) {
    if (text.size() <= output_capacity - output_size_ && accepts_output()) {
      std::memcpy(output_.get() + output_size_, text.data(), text.size());
      output_size_ += text.size();
    } else {
      write_through(text);
    }
  }
  // Sends held-back output to standard output; a failure stops the console.
  void flush();
  // Clears a terminal's screen; output that goes to a pipe or a file gets nothing.
  void clear_screen();

  // The byte `offset` places after the next unconsumed one, reading more input when needed (and
  // flushing the output first, since the read may wait). -1 when the input ends or fails before it.
  // Readers look only a few bytes ahead, far fewer than the input buffer holds.
  int peek(std::size_t offset) {
    if (input_end_ - input_begin_ > offset) {
      return static_cast<unsigned char>(input_[input_begin_ + offset]);
    }
    return peek_further(offset);
  }
  // Drops `count` bytes that peek() has shown.
  void consume(std::size_t count) {
    input_begin_ += count;
    consumed_ += count;
  }
  // A reader found no more input where it needed some: the session ends.
  void end_input();

  // Ends the session: writes the final newline after an end of input, flushes, and reports a read
  // or write failure on standard error. Returns the process exit status.
  int finish();

  // Output is written in pieces of this size while no input is awaited: small enough that a pipe
  // (64 KiB on Linux) still has room while its reader empties it, so writer and reader both keep
  // working, and that a program fed endlessly (`yes 1 | entfernungen`) sees a write failure soon.
  static constexpr std::size_t output_capacity = 32768;
  // Large enough that a scripted session is read in few calls.
  static constexpr std::size_t input_capacity = 65536;

 private:
  bool accepts_output() const {
    return state_ == console_state::running || state_ == console_state::input_ended;
  }
  void write_through(std::string_view text);
  int peek_further(std::size_t offset);
  bool read_more();
  void fail(console_state state);

  streams& io_;
  console_state state_ = console_state::running;
  bool input_eof_ = false;  // the input said end; it is not asked again
  std::unique_ptr<char[]> input_;
  std::size_t input_begin_ = 0;  // the next unconsumed byte
  std::size_t input_end_ = 0;
  std::size_t consumed_ = 0;
  bool at_line_start_ = true;  // for the Ctrl-Z rule of a Windows console
  std::unique_ptr<char[]> output_;
  std::size_t output_size_ = 0;
  std::string failure_;  // the system's text for a read or write failure
};
