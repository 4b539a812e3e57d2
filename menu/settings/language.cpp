/*
 * Picks the language from the leading letters of the first locale that names one.
 */
#include "menu/settings/language.h"

#include <cctype>

namespace game::settings {

Language language_for(const std::vector<std::string>& locales) {
  for (const std::string& l : locales) {
    // "C" and "POSIX" say nothing of the player's language.
    if (l.empty() || l == "C" || l.starts_with("C.") || l == "POSIX") continue;
    std::string lang;
    // Stops at the first character that is not a letter: "en-GB" gives "en" and "tr_TR.UTF-8"
    // gives "tr".
    for (char c : l) {
      if (!std::isalpha(static_cast<unsigned char>(c))) break;
      lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (lang == "en") return Language::English;
    // Returns without looking further: "C", "de_DE", "en_GB" gives Turkish.
    return Language::Turkish;
  }
  return Language::Turkish;
}

}  // namespace game::settings
