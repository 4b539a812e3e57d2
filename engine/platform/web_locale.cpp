#include <emscripten.h>

#include "engine/platform/preferred_locales.h"

// Writes the page's language ("tr-TR", "en-GB") into `out` (at most `size` bytes with its end),
// or "" when the browser gives none.
// clang-format would split JavaScript's !== in two.
// clang-format off
EM_JS(void, zr_navigator_language, (char* out, int size), {
  const l = (typeof navigator !== "undefined" && navigator.language) || "";
  stringToUTF8(l, out, size);
});
// clang-format on

namespace platform {

std::vector<std::string> preferred_locales() {
  char language[64] = {};
  zr_navigator_language(language, sizeof language);
  std::vector<std::string> out;
  if (language[0]) out.emplace_back(language);
  return out;
}

}  // namespace platform
