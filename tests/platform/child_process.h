#pragma once
// Programs the window tests start: the virtual display and the game itself.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace platform_test {

struct Finished {
  int exit_code = -1;  // -1 if it was killed or did not start
  std::string err;     // what it wrote on stderr
};

// Runs `argv` with the environment changed by `env` (a value of nullopt removes the variable),
// killing it after `timeout_seconds`.
Finished run_program(const std::vector<std::string>& argv,
                     const std::map<std::string, std::optional<std::string>>& env,
                     int timeout_seconds);

// Whether the Xvfb server is installed (scripts/install-deps brings it).
bool xvfb_installed();

// An Xvfb server on a free display number, stopped on destruction.
class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N", or "" if the server did not start.
  const std::string& name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace platform_test
