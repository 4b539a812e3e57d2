/*
 * Turns arbitrary bytes into text fit for one terminal line. The loop in printable_text takes one
 * unit at a time: a printable ASCII byte, a whole UTF-8 sequence that utf8_sequence decodes and
 * shown_as_is accepts, or else a single byte written as an escape.
 */
#include "engine/store/printable_text.h"

#include <array>
#include <cstdint>

namespace engine {
namespace {

// The length of the well-formed UTF-8 sequence at the start of `text` and its code point, or 0.
std::size_t utf8_sequence(std::string_view text, char32_t& code_point) {
  // The cast keeps bytes from 0x80 up from turning negative where char is signed. `text` must not
  // be empty, as byte 0 is read at once.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, min = 0x80, code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, min = 0x800, code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, min = 0x10000, code_point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  // The minimum rejects overlong forms: E0 80 80 decodes to 0, below 0x800. The upper bound is
  // still needed after the lead check, since F4 90 80 80 gives 0x110000.
  if (code_point < min || code_point > 0x10FFFF || surrogate) return 0;
  return length;
}

// Characters that would move, hide or reorder what the terminal shows.
bool shown_as_is(char32_t c) {
  if (c < 0xA0) return false;  // C1 controls (U+0080..U+009F)
  if (c == 0xAD || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
      (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB)) {
    return false;
  }
  return true;
}

void append_escaped(std::string& out, unsigned char byte) {
  constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                      '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0x0F];
}

}  // namespace

std::string printable_text(std::string_view text, std::size_t max_chars) {
  std::string out;
  std::size_t chars = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    // Tested only while input remains, so text of exactly `max_chars` units gets no dots.
    if (chars == max_chars) return out + "...";
    const auto byte = static_cast<unsigned char>(text[i]);
    char32_t code_point = 0;
    if (byte >= 0x20 && byte < 0x7F) {
      out += text[i];
      i += 1;
    } else if (std::size_t length = utf8_sequence(text.substr(i), code_point);
               length > 0 && shown_as_is(code_point)) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      // Only one byte is consumed, so a refused U+200B (E2 80 8B) comes out as three escapes and
      // counts as three characters.
      append_escaped(out, byte);
      i += 1;
    }
    ++chars;
  }
  return out;
}

}  // namespace engine
