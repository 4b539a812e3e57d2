/*
 * Handles a database and its -wal and -shm files as one set when a damaged store is put aside.
 * damaged_aside_path picks a name free for the whole set, and move_aside then renames the files
 * one by one, checking each target again.
 */
#include "engine/store/store_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <ctime>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kSuffixes{"-wal", "-shm", ""};

bool any_taken(const std::filesystem::path& path) {
  std::error_code ec;
  for (std::string_view suffix : kSuffixes) {
    // symlink_status does not follow links, so a dangling link also counts as taken.
    if (std::filesystem::exists(std::filesystem::symlink_status(sibling_file(path, suffix), ec))) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::filesystem::path sibling_file(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path result = path;
  result += suffix;
  return result;
}

std::filesystem::path damaged_aside_path(const std::filesystem::path& path,
                                         std::chrono::system_clock::time_point when) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::array<char, 32> stamp{};
  // The stamp takes 24 characters plus the terminator, which fits the 32 bytes.
  std::strftime(stamp.data(), stamp.size(), ".damaged-%Y%m%d-%H%M%S", &utc);
  std::filesystem::path base = sibling_file(path, stamp.data());
  std::filesystem::path candidate = base;
  for (int counter = 2; any_taken(candidate); ++counter) {
    // Built from `base` each time, so the names run "-2", "-3" and not "-2-3".
    candidate = sibling_file(base, "-" + std::to_string(counter));
  }
  return candidate;
}

std::string move_aside(const std::filesystem::path& path, const std::filesystem::path& aside) {
  for (std::string_view suffix : kSuffixes) {
    std::filesystem::path from = sibling_file(path, suffix);
    std::filesystem::path to = sibling_file(aside, suffix);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) continue;
    // rename() would silently replace an existing file, hence the check first. Stopping here
    // leaves earlier renames in place.
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) {
      return to.string() + " already exists";
    }
    std::filesystem::rename(from, to, ec);
    if (ec) return "cannot rename " + from.string() + ": " + ec.message();
  }
  return "";
}

void sync_directory(const std::filesystem::path& dir) {
  // A bare file name has an empty parent path, which means the current folder.
  int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace engine
