#pragma once
// Which build this is, as a recording names it: the source's commit (with "-dirty" when it had
// changes not yet committed), so that a replay can tell a recording made by another build.
#include <string_view>

namespace app {

std::string_view build_version();

}  // namespace app
