// The standard streams on Windows (MinGW-w64). All three are switched to binary mode, so a newline
// is the one byte 10 and the byte 0x1A in piped input is an ordinary byte. Output to a console
// window goes through WriteConsoleW, each byte becoming the character of the same number (ISO
// 8859-1), so the program's one "ä" (byte 0xE4) shows as "ä" whatever the console's code page;
// messages to a console, which are UTF-8, go through it as the characters they encode. The screen
// is cleared with the console API, without starting a shell. Failures are reported with the
// C runtime's text for the errno that Linux gives for the same condition.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/streams.hpp"

namespace {

// _read takes an unsigned int count, WriteFile a DWORD; larger requests are split.
constexpr std::size_t largest_call = INT_MAX;
// Characters converted and written to the console in one call.
constexpr std::size_t console_chunk = 4096;

bool is_console(HANDLE handle) {
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && handle != nullptr && GetConsoleMode(handle, &mode) != 0;
}

// The errno for a failed read of standard input: the C runtime's, except where Linux words the
// same condition otherwise. A closed or invalid standard input gives EINVAL there (under wine it
// reads as ERROR_INVALID_FUNCTION); Linux says EBADF.
void map_read_error() {
  const DWORD error = GetLastError();
  if (error == ERROR_INVALID_HANDLE || error == ERROR_INVALID_FUNCTION) {
    errno = EBADF;
  }
}

// The errno for a failed WriteFile, with Linux's words for each condition: a reader that went away
// (ERROR_NO_DATA, ERROR_BROKEN_PIPE; wine says ERROR_PIPE_NOT_CONNECTED) is EPIPE, an invalid or
// closed handle EBADF, a full disk ENOSPC; the rest EINVAL, as the C runtime has it.
int write_errno(DWORD error) {
  switch (error) {
    case ERROR_NO_DATA:
    case ERROR_BROKEN_PIPE:
    case ERROR_PIPE_NOT_CONNECTED:
      return EPIPE;
    case ERROR_INVALID_HANDLE:
    case ERROR_ACCESS_DENIED:
      return EBADF;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    default:
      return EINVAL;
  }
}

// Writes all of `bytes` to `handle`; false with errno set when that fails. WriteFile, not the C
// runtime's _write: when a reader goes away in the middle of a write, _write (under wine) fails
// with no system error at all, while WriteFile reports the part it wrote and then the error.
bool write_all(HANDLE handle, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto count = static_cast<DWORD>(std::min(bytes.size(), largest_call));
    DWORD written = 0;
    if (WriteFile(handle, bytes.data(), count, &written, nullptr) == 0) {
      errno = write_errno(GetLastError());
      return false;
    }
    if (written == 0) {
      errno = ENOSPC;  // success without progress: a full disk, as the C runtime takes it
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

// Writes all of `text` to the console `handle`; false with errno set when that fails.
bool write_console(HANDLE handle, const wchar_t* text, std::size_t size) {
  while (size > 0) {
    DWORD written = 0;
    const auto count = static_cast<DWORD>(std::min(size, console_chunk));
    if (WriteConsoleW(handle, text, count, &written, nullptr) == 0 || written == 0) {
      errno = EIO;
      return false;
    }
    text += written;
    size -= written;
  }
  return true;
}

// Writes UTF-8 `text` to the console `handle` as the characters it encodes.
void write_console_utf8(HANDLE handle, std::string_view text) {
  const auto size = static_cast<int>(std::min(text.size(), largest_call));
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  if (length <= 0) {
    return;
  }
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
  (void)write_console(handle, wide.data(), wide.size());
}

class windows_streams final : public streams {
 public:
  windows_streams()
      : output_(GetStdHandle(STD_OUTPUT_HANDLE)),
        console_output_(is_console(output_)),
        console_input_(is_console(GetStdHandle(STD_INPUT_HANDLE))) {
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
  }

  read_result read_input(char* buffer, std::size_t size) override {
    const unsigned int count = static_cast<unsigned int>(std::min(size, largest_call));
    SetLastError(ERROR_SUCCESS);  // a failure the C runtime found itself has no system error
    const int got = _read(0, buffer, count);
    if (got > 0) {
      return {read_status::data, static_cast<std::size_t>(got)};
    }
    if (got == 0) {
      return {read_status::ended, 0};
    }
    map_read_error();
    error_number_ = errno;
    return {read_status::failed, 0};
  }

  bool write_output(std::string_view bytes) override {
    const bool written = console_output_ ? write_console_latin1(bytes) : write_all(output_, bytes);
    if (!written) {
      error_number_ = errno;
    }
    return written;
  }

  // Messages are UTF-8: to a console as its characters, elsewhere as the bytes.
  void write_error(std::string_view text) override {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    if (is_console(error)) {
      write_console_utf8(error, text);
    } else {
      (void)write_all(error, text);
    }
  }

  bool clear_screen() override {
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (GetConsoleScreenBufferInfo(output_, &info) == 0) {
      errno = EIO;
      error_number_ = errno;
      return false;
    }
    const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
    const COORD home{0, 0};
    DWORD done = 0;
    FillConsoleOutputCharacterW(output_, L' ', cells, home, &done);
    FillConsoleOutputAttribute(output_, info.wAttributes, cells, home, &done);
    SetConsoleCursorPosition(output_, home);
    return true;
  }

  bool output_is_terminal() const override { return console_output_; }
  bool input_ends_at_ctrl_z() const override { return console_input_; }

  std::string failure_text() const override { return std::strerror(error_number_); }

 private:
  // Writes `bytes` as the ISO 8859-1 characters they stand for.
  bool write_console_latin1(std::string_view bytes) {
    wchar_t text[console_chunk];
    while (!bytes.empty()) {
      const std::size_t count = std::min(bytes.size(), console_chunk);
      for (std::size_t i = 0; i < count; ++i) {
        text[i] = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]));
      }
      if (!write_console(output_, text, count)) {
        return false;
      }
      bytes.remove_prefix(count);
    }
    return true;
  }

  HANDLE output_;
  bool console_output_;
  bool console_input_;
  int error_number_ = 0;
};

}  // namespace

std::unique_ptr<streams> open_standard_streams() {
  return std::make_unique<windows_streams>();
}
