// The standard streams on POSIX systems, and on WASI, whose C library has the same read(2),
// write(2) and isatty(3). Calls are retried after signals; a stream left in non-blocking mode by a
// shell or a previous program is waited on with poll(2) instead of failing. On a terminal whose
// character encoding is UTF-8 the program's one Latin-1 byte, 0xE4 ("ä"), is written as UTF-8;
// everywhere else every byte goes out as it is, so pipes and files get exactly the program's bytes.
#include <langinfo.h>
#include <poll.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/streams.hpp"

namespace {

// Latin-1 "ä" and its UTF-8 form.
constexpr char latin1_a_umlaut = '\xE4';
constexpr std::string_view utf8_a_umlaut = "\xC3\xA4";

// Waits until `fd` is ready for `events`; the stream is in non-blocking mode. False with errno set
// when poll itself fails: reading again at once would only spin.
bool wait_until_ready(int fd, short events) {
  pollfd ready{fd, events, 0};
  for (;;) {
    if (::poll(&ready, 1, -1) >= 0) {
      return true;
    }
    if (errno != EINTR) {
      return false;
    }
  }
}

// Writes all of `bytes` to `fd`; false with errno set when that fails.
bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!wait_until_ready(fd, POLLOUT)) {
        return false;
      }
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

#ifdef __wasi__
// Whether `codeset` is "UTF-8" or "utf8", in any case.
bool is_utf8_codeset(std::string_view codeset) {
  std::string lower;
  for (const char c : codeset) {
    lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return lower == "utf-8" || lower == "utf8";
}

// wasi-libc takes every locale name as UTF-8, so the user's choice is read from the locale name
// itself, as the C library of a POSIX system would read it: the first of LC_ALL, LC_CTYPE and LANG
// that is set and not empty, whose codeset stands after the dot (and before an "@" modifier).
bool locale_is_utf8() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') {
      continue;
    }
    const std::string_view name = value;
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
      return false;
    }
    const std::string_view codeset = name.substr(dot + 1, name.find('@', dot) - (dot + 1));
    return is_utf8_codeset(codeset);
  }
  return false;
}
#else
// Whether the user's locale for characters encodes them in UTF-8. Loading a locale costs memory and
// time, so this is asked only for a terminal.
bool locale_is_utf8() {
  if (std::setlocale(LC_CTYPE, "") == nullptr) {
    return false;
  }
  return std::strcmp(::nl_langinfo(CODESET), "UTF-8") == 0;
}
#endif

class posix_streams final : public streams {
 public:
  posix_streams()
      : terminal_(::isatty(STDOUT_FILENO) == 1), utf8_terminal_(terminal_ && locale_is_utf8()) {}

  read_result read_input(char* buffer, std::size_t size) override {
    for (;;) {
      const ssize_t got = ::read(STDIN_FILENO, buffer, size);
      if (got > 0) {
        return {read_status::data, static_cast<std::size_t>(got)};
      }
      if (got == 0) {
        return {read_status::ended, 0};
      }
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        if (!wait_until_ready(STDIN_FILENO, POLLIN)) {
          return fail_read();
        }
      } else if (errno != EINTR) {
        return fail_read();
      }
    }
  }

  bool write_output(std::string_view bytes) override {
    const bool written = utf8_terminal_ ? write_utf8(bytes) : write_all(STDOUT_FILENO, bytes);
    if (!written) {
      error_number_ = errno;
    }
    return written;
  }

  void write_error(std::string_view text) override { (void)write_all(STDERR_FILENO, text); }

  bool clear_screen() override {
    // Cursor home, then erase the whole screen: understood by every terminal in use today, and
    // unlike running a shell command it cannot fail or be redirected.
    return write_output(clear_screen_sequence);
  }

  bool output_is_terminal() const override { return terminal_; }
  bool input_ends_at_ctrl_z() const override { return false; }

  std::string failure_text() const override {
    // The messages' language and their encoding come from the user's locale, taken only now.
    std::setlocale(LC_CTYPE, "");
    std::setlocale(LC_MESSAGES, "");
    return std::strerror(error_number_);
  }

 private:
  read_result fail_read() {
    error_number_ = errno;
    return {read_status::failed, 0};
  }

  // Writes `bytes` with each 0xE4 as its UTF-8 form.
  static bool write_utf8(std::string_view bytes) {
    for (std::size_t at = bytes.find(latin1_a_umlaut); at != std::string_view::npos;
         at = bytes.find(latin1_a_umlaut)) {
      if (!write_all(STDOUT_FILENO, bytes.substr(0, at)) ||
          !write_all(STDOUT_FILENO, utf8_a_umlaut)) {
        return false;
      }
      bytes.remove_prefix(at + 1);
    }
    return write_all(STDOUT_FILENO, bytes);
  }

  bool terminal_;
  bool utf8_terminal_;
  int error_number_ = 0;
};

}  // namespace

std::unique_ptr<streams> open_standard_streams() {
  return std::make_unique<posix_streams>();
}
