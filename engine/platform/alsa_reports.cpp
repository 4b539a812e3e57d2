#include "engine/platform/alsa_reports.h"

#include <dlfcn.h>

namespace engine {
namespace {

// ALSA reports every failed probe on stderr in several lines of its own; the device's one line
// says what matters. SDL loads the same libasound, so a handler set here applies to its probes.
void ignore_alsa_report(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quiet_alsa() {
  static bool done = false;
  if (done) return;
  done = true;
  void* lib = dlopen("libasound.so.2", RTLD_LAZY);
  if (!lib) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  auto set = reinterpret_cast<SetHandler>(dlsym(lib, "snd_lib_error_set_handler"));
  if (set) set(&ignore_alsa_report);
  // The library stays loaded: the handler must outlive every later ALSA call.
}

}  // namespace engine
