#pragma once
// The languages the system asks for, most preferred first ("tr_TR.UTF-8", "en-GB"...): the
// POSIX locale variables LC_ALL, LC_MESSAGES and LANG in their order of precedence, then what the
// window's platform knows (SDL's preferred locales on the desktop, the browser's language on a
// page).
#include <string>
#include <vector>

namespace app {

std::vector<std::string> system_locales();

}  // namespace app
