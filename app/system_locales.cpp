/*
 * Gathers non-empty locale variables from the environment, then, in builds with a window, the
 * platform's preferences; names stay as spelled and duplicates are kept.
 */
#include "app/system_locales.h"

#include <cstdlib>

#if ZR_HAS_WINDOW
#include "engine/platform/preferred_locales.h"
#endif

namespace app {

std::vector<std::string> system_locales() {
  std::vector<std::string> out;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(name); v && *v) out.emplace_back(v);
#if ZR_HAS_WINDOW
  for (std::string& l : platform::preferred_locales()) out.push_back(std::move(l));
#endif
  return out;
}

}  // namespace app
