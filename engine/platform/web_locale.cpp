#include <emscripten.h>

#include <cstdlib>

#include "engine/platform/preferred_locales.h"

namespace platform {
namespace {

// The page's language ("tr-TR", "en-GB"), or "" when the browser gives none.
EM_JS(char*, navigator_language, (), {
  const l = (typeof navigator != = 'undefined' && navigator.language) || '';
  return stringToNewUTF8(l);
});

}  // namespace

std::vector<std::string> preferred_locales() {
  char* l = navigator_language();
  std::vector<std::string> out;
  if (l && *l) out.emplace_back(l);
  std::free(l);
  return out;
}

}  // namespace platform
