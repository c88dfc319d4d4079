// How a refused argument is shown: every byte that a terminal would act on or draw as nothing is
// written as octal digits, so that the message shows exactly what was typed.
#include "app/shown_argument.hpp"

#include <algorithm>
#include <iterator>

#include "app/unshown_code_points.hpp"

namespace {

bool is_shown(char32_t code_point) {
  return std::none_of(std::begin(unshown_code_points), std::end(unshown_code_points),
                      [code_point](const code_point_range& range) {
                        return code_point >= range.first && code_point <= range.last;
                      });
}

// The length of the UTF-8 sequence of a printable character that starts `text`, or 0 when `text`
// does not start with one. Overlong forms, surrogates and code points above U+10FFFF are no valid
// UTF-8.
std::size_t printable_utf8_length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t code_point = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code_point = lead & 0x1Fu;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code_point = lead & 0x0Fu;
    if (lead == 0xE0) {
      second_low = 0xA0;  // not overlong
    } else if (lead == 0xED) {
      second_high = 0x9F;  // not a surrogate
    }
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code_point = lead & 0x07u;
    if (lead == 0xF0) {
      second_low = 0x90;  // not overlong
    } else if (lead == 0xF4) {
      second_high = 0x8F;  // not above U+10FFFF
    }
  } else {
    return 0;
  }
  if (text.size() < length || byte(1) < second_low || byte(1) > second_high) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) {
      return 0;
    }
    code_point = (code_point << 6) | (byte(i) & 0x3Fu);
  }
  return is_shown(code_point) ? length : 0;
}

}  // namespace

std::string shown_argument(std::string_view argument) {
  std::string shown;
  shown.reserve(argument.size());
  while (!argument.empty()) {
    const char c = argument.front();
    const auto code = static_cast<unsigned char>(c);
    std::size_t taken = 1;
    if (c == '\\') {
      shown += "\\\\";
    } else if (code >= ' ' && code <= '~') {
      shown += c;
    } else if (const std::size_t length = printable_utf8_length(argument); length > 0) {
      shown += argument.substr(0, length);
      taken = length;
    } else {
      // Backslash and three octal digits, as C and the shells write a byte.
      shown += '\\';
      shown += static_cast<char>('0' + (code >> 6));
      shown += static_cast<char>('0' + ((code >> 3) & 7));
      shown += static_cast<char>('0' + (code & 7));
    }
    argument.remove_prefix(taken);
  }
  return shown;
}
