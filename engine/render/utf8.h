#pragma once
// UTF-8 to code points for text drawing.
#include <string>
#include <string_view>

namespace engine {

// Decodes `text`; a malformed or truncated sequence becomes U+FFFD and decoding goes on.
std::u32string decode_utf8(std::string_view text);

}  // namespace engine
