#include "engine/store/store_path.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kFileName = "progress.db";

std::filesystem::path data_home() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME");
      xdg && std::filesystem::path(xdg).is_absolute()) {
    return xdg;
  }
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share";
  }
  return {};
}

}  // namespace

std::filesystem::path store_path(std::string_view app_folder,
                                 const std::optional<std::filesystem::path>& data_dir) {
  if (data_dir) return data_dir->empty() ? std::filesystem::path() : *data_dir / kFileName;
  // Without a home the store would land in whatever folder the game was started from.
  const std::filesystem::path home = data_home();
  if (home.empty()) return {};
  return home / app_folder / kFileName;
}

}  // namespace engine
