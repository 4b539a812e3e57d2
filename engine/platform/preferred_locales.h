#pragma once
// The languages the platform says the player prefers, most preferred first, as "en_US" or
// "tr": SDL's preferred locales on the desktop, the browser's navigator.language on a page.
// Empty when it knows none.
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> preferred_locales();

}  // namespace platform
