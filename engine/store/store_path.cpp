#include "engine/store/store_path.h"

#include <cstdlib>
#include <deque>

namespace engine {
namespace {

constexpr const char* kFileName = "progress.db";
// As many links as the system follows in one path before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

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

std::filesystem::path resolve_links(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return path;
  const fs::path parts = absolute.relative_path();
  std::deque<fs::path> rest(parts.begin(), parts.end());
  fs::path done = absolute.root_path();
  int links = 0;
  while (!rest.empty()) {
    const fs::path part = rest.front();
    rest.pop_front();
    if (part.empty() || part == ".") continue;
    // What is done has no links left in it, so ".." is only a step back in it.
    if (part == "..") {
      done = done.parent_path();
      continue;
    }
    fs::path next = done / part;
    if (!fs::is_symlink(fs::symlink_status(next, ec))) {
      done = std::move(next);
      continue;
    }
    const fs::path target = fs::read_symlink(next, ec);
    if (ec || ++links > kMaxLinks) return path;
    const fs::path target_parts = target.relative_path();
    rest.insert(rest.begin(), target_parts.begin(), target_parts.end());
    if (target.is_absolute()) done = target.root_path();
  }
  return links > 0 ? done : path;
}

}  // namespace engine
