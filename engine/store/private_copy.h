#pragma once

#include <filesystem>

namespace engine {

// A copy of a store file and its -wal in a fresh folder of the system's temporary directory, for
// reading a store whose own folder cannot take the -shm that SQLite needs to read a -wal. The
// folder and everything SQLite makes in it go with the copy.
class PrivateCopy {
 public:
  explicit PrivateCopy(const std::filesystem::path& store);
  ~PrivateCopy();
  PrivateCopy(const PrivateCopy&) = delete;
  PrivateCopy& operator=(const PrivateCopy&) = delete;

  // The copied store, or empty when it could not be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path path_;
};

}  // namespace engine
