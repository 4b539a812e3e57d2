#pragma once
// The temporary file an output is written to before it is put in place. Where the system allows
// (Linux, most filesystems) it has no name until its commit, so a run killed at any moment leaves
// nothing behind; elsewhere it is a dot-named file beside the output. Either way it is locked
// (flock) while a run holds it, so that sweep_stale_temps can tell the temporaries of a live run
// from those a killed one left.
#include <filesystem>
#include <string>

namespace app {

class OutputTemp {
 public:
  enum class Kind { kUnnamedWherePossible, kNamed };
  // Makes a temporary file in `folder` for the output named `name`, with room in it to show its
  // device is not full. Check ok(); `problem` says why not otherwise.
  OutputTemp(const std::filesystem::path& folder, const std::filesystem::path& name,
             std::string& problem, Kind kind = Kind::kUnnamedWherePossible);
  ~OutputTemp();  // an uncommitted file is dropped
  OutputTemp(const OutputTemp&) = delete;
  OutputTemp& operator=(const OutputTemp&) = delete;

  bool ok() const { return fd_ >= 0; }
  // Where the content is written: a name that opens this very file.
  const std::filesystem::path& write_path() const { return write_path_; }
  // Syncs the content and renames it to `target` (in the same folder); "" on success, else why.
  std::string commit(const std::filesystem::path& target);

 private:
  std::filesystem::path folder_, name_;
  int fd_ = -1;
  bool named_ = false;  // a dot-named file (write_path_ is its name) rather than an unnamed one
  std::filesystem::path write_path_;
};

// Removes the temporaries of the output named `name` in `folder` that no live run holds: what a
// run killed before its commit left. Only files of this game's own temporary pattern are looked
// at.
void sweep_stale_temps(const std::filesystem::path& folder, const std::filesystem::path& name);

}  // namespace app
