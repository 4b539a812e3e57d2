#pragma once
// The game's debug log: plain lines, no level or prefix. Warnings and errors never come here;
// they go to stderr.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Log {
 public:
  virtual ~Log() = default;
  // Writes one line; a failing sink drops the line silently (the log must never stop the game).
  virtual void line(std::string_view text) = 0;
};

// Lines to stdout.
class StdoutLog : public Log {
 public:
  void line(std::string_view text) override;
};

// Lines to a file, each written through at once so a killed run keeps its log. The file is
// created (or emptied) at the first line, or at finish(), so a run stopped before it starts
// leaves an old log as it was.
class FileLog : public Log {
 public:
  explicit FileLog(std::string path) : path_(std::move(path)) {}
  ~FileLog() override;
  FileLog(const FileLog&) = delete;
  FileLog& operator=(const FileLog&) = delete;

  void line(std::string_view text) override;
  // Creates the file if no line has; "" when every line reached it, else why one did not (the
  // first failure: a full device, the file not creatable).
  std::string finish();
  const std::string& path() const { return path_; }

 private:
  bool open_file();
  void write_all(std::string_view bytes);

  std::string path_;
  int fd_ = -1;
  std::string error_;
};

// Lines kept in memory, for tests.
class CaptureLog : public Log {
 public:
  void line(std::string_view text) override { lines.emplace_back(text); }
  // How many captured lines equal `text`.
  int count(std::string_view text) const;
  std::vector<std::string> lines;
};

// Drops every line (benchmarks).
class NullLog : public Log {
 public:
  void line(std::string_view) override {}
};

}  // namespace engine
