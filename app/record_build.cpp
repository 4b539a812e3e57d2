#include "app/record_build.h"

#include "app/build_version.h"  // made at every build from the source's commit

namespace app {

std::string_view build_version() {
  return ZR_BUILD_VERSION;
}

}  // namespace app
