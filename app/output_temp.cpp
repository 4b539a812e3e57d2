#include "app/output_temp.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

namespace app {
namespace {

namespace fs = std::filesystem;

// The room made in a temporary file to show that its device is not full.
constexpr off_t kProbeBytes = 64 * 1024;
// Random letters and digits that end a temporary's name, as mkstemp's do.
constexpr std::size_t kRandomChars = 6;
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

std::string errno_text() {
  return std::strerror(errno);
}

// ".dump.json.zr-": what every temporary of the output `name` begins with. The mark keeps the
// sweep off other programs' dot-named files (rsync names its own ".NAME.XXXXXX").
std::string temp_prefix(const fs::path& name) {
  return "." + name.string().substr(0, 32) + ".zr-";
}

bool is_temp_of(const std::string& entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + kRandomChars || entry.compare(0, prefix.size(), prefix) != 0)
    return false;
  return entry.find_first_not_of(kAlphabet, prefix.size()) == std::string::npos;
}

std::string random_chars() {
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
  std::string out;
  for (std::size_t i = 0; i < kRandomChars; ++i) out += kAlphabet[pick(random)];
  return out;
}

bool same_file(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether `path` still names the file open as `fd`: a sweep may have removed the name between its
// making and its lock.
bool names(const fs::path& path, int fd) {
  struct stat named {
  }, open{};
  return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && same_file(named, open);
}

mode_t usual_mode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// An unnamed file in `folder`, reachable by name through /proc while it is open; -1 where the
// filesystem or the system cannot make one.
int open_unnamed(const fs::path& folder) {
#ifdef O_TMPFILE
  if (::access("/proc/self/fd", X_OK) != 0) return -1;
  return ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, usual_mode());
#else
  (void)folder;
  return -1;
#endif
}

// A dot-named file in `folder`, locked, with its name in `path`; -1 with errno set otherwise.
int open_named(const fs::path& folder, const fs::path& name, fs::path& path) {
  for (;;) {
    std::string pattern = (folder / (temp_prefix(name) + "XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    ::fchmod(fd, usual_mode());  // mkstemp makes it private; the file in place is the usual
    ::flock(fd, LOCK_EX);
    if (names(pattern, fd)) {
      path = pattern;
      return fd;
    }
    ::close(fd);  // swept before it was locked: another name
  }
}

}  // namespace

OutputTemp::OutputTemp(const fs::path& folder, const fs::path& name, std::string& problem,
                       Kind kind)
    : folder_(folder), name_(name) {
  if (kind == Kind::kUnnamedWherePossible) fd_ = open_unnamed(folder);
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_EX);  // held through the commit, while the file has a dot-name for a moment
    write_path_ = "/proc/self/fd/" + std::to_string(fd_);
  } else {
    fd_ = open_named(folder, name, write_path_);
    if (fd_ < 0) {
      problem = errno_text();
      return;
    }
    named_ = true;
  }
  const int room = ::posix_fallocate(fd_, 0, kProbeBytes);
  // Filesystems that cannot reserve space say so; only a lack of it is a problem.
  if (room == ENOSPC || room == EDQUOT || room == EFBIG) problem = std::strerror(room);
  if (problem.empty() && ::ftruncate(fd_, 0) != 0) problem = errno_text();
  if (!problem.empty()) {
    if (named_) ::unlink(write_path_.c_str());
    ::close(fd_);
    fd_ = -1;
  }
}

OutputTemp::~OutputTemp() {
  if (fd_ < 0) return;
  if (named_) ::unlink(write_path_.c_str());
  ::close(fd_);
}

std::string OutputTemp::commit(const fs::path& target) {
  // The content reaches the disk before the name does, so a crash leaves the old file or the new
  // one whole.
  if (::fsync(fd_) != 0 && errno != EINVAL) return errno_text();
  fs::path from = write_path_;
  if (!named_) {
    // A link cannot replace a file, so the unnamed file takes a fresh dot-name, then the place.
    for (;;) {
      from = folder_ / (temp_prefix(name_) + random_chars());
      if (::linkat(AT_FDCWD, write_path_.c_str(), AT_FDCWD, from.c_str(), AT_SYMLINK_FOLLOW) == 0)
        break;
      if (errno != EEXIST) return errno_text();
    }
  }
  if (::rename(from.c_str(), target.c_str()) != 0) {
    const std::string problem = errno_text();
    if (!named_) ::unlink(from.c_str());
    return problem;
  }
  ::close(fd_);
  fd_ = -1;
  return {};
}

void sweep_stale_temps(const fs::path& folder, const fs::path& name) {
  const std::string prefix = temp_prefix(name);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path path = it->path();
    if (!is_temp_of(path.filename().string(), prefix)) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat s {};
    // A live run holds its temporary's lock until the file is in place.
    if (::fstat(fd, &s) == 0 && S_ISREG(s.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        names(path, fd))
      ::unlink(path.c_str());
    ::close(fd);
  }
}

}  // namespace app
