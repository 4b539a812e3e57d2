#pragma once
// The game's debug log: plain lines, no level or prefix. Warnings and errors never come here;
// they go to stderr.
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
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

// Lines to a file, flushed at each line so a killed run keeps its log.
class FileLog : public Log {
 public:
  // Opens `path` for writing; returns nullptr if it cannot be created.
  static std::unique_ptr<FileLog> open(const std::string& path);
  void line(std::string_view text) override;

 private:
  std::ofstream out_;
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
