#pragma once
// The files a run writes besides the store (--dump, --log, --screenshot, --frame-times): proved
// writable before anything runs, kept apart from the store and from each other, and the whole
// ones (dump, screenshot, frame times) written beside their place and renamed into it, so a
// failed write never leaves half a file.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/output_temp.h"

namespace app {

struct NamedOutput {
  std::string flag;  // "--dump"
  std::filesystem::path path;
};

// "" when no output is the store at `store_file`, a file of the store's beside it (its name
// begins with the store's: -wal, -shm, the lock, files kept aside), or the same file as another
// output; else the one line that says which.
std::string outputs_apart(const std::vector<NamedOutput>& outputs,
                          const std::filesystem::path& store_file);

// A file written whole at the end of the run.
class OutputFile {
 public:
  // Proves that `path` can be written: makes its temporary file beside it and room in it (a
  // device such as /dev/null is written directly, after a probe), once the temporaries a killed
  // run left beside it are gone. nullptr with the reason in `error` otherwise.
  static std::unique_ptr<OutputFile> prepare(const std::filesystem::path& path, std::string& error);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  const std::filesystem::path& target() const { return target_; }
  // Where the content goes before commit(): a name that opens the temporary file, or the
  // device itself.
  const std::filesystem::path& write_path() const { return temp_ ? temp_->write_path() : target_; }
  // Puts the written file in place; "" on success, else why not (the old file is then kept).
  std::string commit();

 private:
  OutputFile(std::filesystem::path target, std::unique_ptr<OutputTemp> temp)
      : target_(std::move(target)), temp_(std::move(temp)) {}
  std::filesystem::path target_;
  std::unique_ptr<OutputTemp> temp_;  // null: written directly
};

// Proves that a file can be created at `path` (or an existing one written) without touching
// it; "" when it can, else why not. Links are followed as writing would follow them, dangling
// ones included, so write to output_target(path).
std::string probe_output(const std::filesystem::path& path);

// Where writing to `path` lands: `path` with every link in it followed, dangling ones included.
std::filesystem::path output_target(const std::filesystem::path& path);

}  // namespace app
