/*
 * Decodes in one pass: the lead byte tells how many continuation bytes follow, each adds six bits,
 * and the result is checked before it is kept. Each round consumes at least one byte, so malformed
 * input cannot stall the loop.
 */
#include "engine/render/utf8.h"

namespace engine {

std::u32string decode_utf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    int extra = byte < 0x80           ? 0
                : (byte >> 5) == 0x6  ? 1
                : (byte >> 4) == 0xE  ? 2
                : (byte >> 3) == 0x1E ? 3
                                      : -1;
    if (extra < 0) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    // The shift strips the length marker from the lead byte: for C3 A9, 3 is kept, then 3 * 64 +
    // 0x29 gives U+00E9.
    char32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
    std::size_t j = 1;
    for (; j <= static_cast<std::size_t>(extra); ++j) {
      if (i + j >= text.size()) break;
      auto next = static_cast<unsigned char>(text[i + j]);
      if ((next & 0xC0) != 0x80) break;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Only the bytes accepted so far are skipped, so the one that broke the sequence is decoded
    // afresh: E2 41 gives U+FFFD, then A.
    if (j != static_cast<std::size_t>(extra) + 1) {
      out.push_back(kReplacement);
      i += j;
      continue;
    }
    // Overlong forms and surrogates are not characters.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    bool bad = cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    out.push_back(bad ? kReplacement : cp);
    i += j;
  }
  return out;
}

}  // namespace engine
