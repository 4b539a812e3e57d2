#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` made safe for a one-line warning on a terminal: printable ASCII and well-formed UTF-8 of
// printable characters are kept; control characters, line and paragraph breaks, direction marks
// and bytes that are not UTF-8 are shown as "\xNN", one per byte. A result longer than
// `max_chars` characters is cut there and ends in "...".
std::string printable_text(std::string_view text, std::size_t max_chars = 160);

}  // namespace engine
