#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The lock file of the store at `path`: "<path>.lock" beside it.
std::filesystem::path store_lock_path(const std::filesystem::path& path);

// Keeps a store to one process at a time: two games on one file would each write what they read
// at start, and the later one would undo the other's progress. The lock is an advisory lock
// (flock) on the store's lock file, held while this object lives; the system drops it however
// the process ends, kill -9 included. The lock file stays, empty, and is never deleted.
class StoreLock {
 public:
  enum class Outcome {
    kHeld,       // this process has the store to itself
    kTaken,      // another process holds it: the store must not be opened
    kBroken,     // the lock file cannot be made or locked (a folder in its place, no access to
                 // it) while the store could be written: another game could be writing unseen,
                 // so the store must not be opened either
    kUnlockable  // no lock file could be made and the store cannot be written either (a folder
                 // that cannot be written): going on unlocked loses nothing
  };

  // Takes the lock of the store at `store_path` without waiting, creating the store's folder (and
  // the one its links lead to, as the store would) and the lock file if missing. The lock file is
  // the one beside the file the store really opens: store_lock_path(resolve_links(store_path)).
  // Nothing else is created or changed.
  static StoreLock take(const std::filesystem::path& store_path);

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

  Outcome outcome() const { return outcome_; }
  // Why the lock could not be made, for kBroken and kUnlockable.
  const std::string& reason() const { return reason_; }

 private:
  StoreLock(Outcome outcome, int fd, std::string reason);
  void release();

  Outcome outcome_;
  int fd_;
  std::string reason_;
};

}  // namespace engine
