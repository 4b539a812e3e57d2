#include "engine/log/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void StdoutLog::line(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

std::unique_ptr<FileLog> FileLog::open(const std::string& path) {
  auto log = std::make_unique<FileLog>();
  log->out_.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!log->out_) return nullptr;
  return log;
}

void FileLog::line(std::string_view text) {
  out_ << text << '\n';
  out_.flush();
}

int CaptureLog::count(std::string_view text) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

}  // namespace engine
