// A page's sound goes through the browser: there is no ALSA to silence.
#include "engine/platform/alsa_reports.h"

namespace engine {

void quiet_alsa() {}

}  // namespace engine
