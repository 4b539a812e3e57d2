#include "engine/store/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/store/store_aside.h"
#include "engine/store/store_path.h"

namespace engine {
namespace {

int open_lock_file(const std::filesystem::path& path) {
  int fd = -1;
  do {
    // O_CLOEXEC matters for the lock: a program started from this process would otherwise inherit
    // the descriptor and keep the lock alive.
    fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
  } while (fd < 0 && errno == EINTR);
  // A lock file that cannot be written can still be locked.
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    do {
      // Without O_CREAT this succeeds only if the file already exists; flock needs no write
      // access.
      fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    } while (fd < 0 && errno == EINTR);
  }
  return fd;
}

bool can_write(const std::filesystem::path& path) {
  return ::access(path.c_str(), W_OK) == 0;
}

// Whether a game could write the store at `path` without a lock: it makes its file, -wal and
// -shm in a folder it can write, or finds all three there and writable.
bool store_writable(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  if (::access(folder.c_str(), W_OK | X_OK) == 0) return true;
  return can_write(path) && can_write(sibling_file(path, "-wal")) &&
         can_write(sibling_file(path, "-shm"));
}

// The lock could not be had: refused, unless nothing could write the store anyway.
StoreLock::Outcome failed(const std::filesystem::path& store_path) {
  return store_writable(store_path) ? StoreLock::Outcome::kBroken : StoreLock::Outcome::kUnlockable;
}

}  // namespace

std::filesystem::path store_lock_path(const std::filesystem::path& path) {
  return sibling_file(path, ".lock");
}

StoreLock StoreLock::take(const std::filesystem::path& given_path) {
  std::error_code ec;
  if (given_path.has_parent_path())
    std::filesystem::create_directories(given_path.parent_path(), ec);
  // The lock goes with the file the store opens, wherever links lead: two games that reach one
  // store through different names must meet at one lock.
  const std::filesystem::path store_path = resolve_links(given_path);
  // The store makes its folder where the links lead, so the lock does too.
  if (!ec && store_path.has_parent_path())
    std::filesystem::create_directories(store_path.parent_path(), ec);
  if (ec) return StoreLock(failed(store_path), -1, ec.message());

  const std::filesystem::path path = store_lock_path(store_path);
  const int fd = open_lock_file(path);
  if (fd < 0) return StoreLock(failed(store_path), -1, std::strerror(errno));
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return StoreLock(Outcome::kHeld, fd, "");
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return StoreLock(Outcome::kTaken, -1, "");
  return StoreLock(failed(store_path), -1, std::strerror(error));
}

StoreLock::StoreLock(Outcome outcome, int fd, std::string reason)
    : outcome_(outcome), fd_(fd), reason_(std::move(reason)) {}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : outcome_(other.outcome_),
      fd_(std::exchange(other.fd_, -1)),
      reason_(std::move(other.reason_)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  // Without this test, self-assignment would release the lock it is meant to keep.
  if (this != &other) {
    release();
    outcome_ = other.outcome_;
    fd_ = std::exchange(other.fd_, -1);
    reason_ = std::move(other.reason_);
  }
  return *this;
}

StoreLock::~StoreLock() {
  release();
}

void StoreLock::release() {
  if (fd_ >= 0) ::close(fd_);  // closing the only descriptor drops the lock
  // Marks the descriptor as gone, so a later release() cannot close an unrelated file that was
  // given the same number.
  fd_ = -1;
}

}  // namespace engine
