#pragma once
// The language a first start picks from the system's locales ("tr_TR.UTF-8", "en-GB", ...,
// most preferred first): the first real one decides, Türkçe for a Turkish one and English for
// an English one; with none, or any other, Türkçe.
#include <string>
#include <vector>

#include "menu/settings/settings_keys.h"

namespace game::settings {

Language language_for(const std::vector<std::string>& locales);

}  // namespace game::settings
