/*
 * Sends log lines to stdout or a file, and counts lines captured in memory. FileLog opens its file
 * on the first line() or finish() and writes straight to the descriptor. error_ holds its first
 * failure and, once set, stops all further opening and writing.
 */
#include "engine/log/log.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace engine {

void StdoutLog::line(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

FileLog::~FileLog() {
  if (fd_ >= 0) ::close(fd_);
}

// A failed open is not tried again, because error_ is set. The file is emptied only once, since
// fd_ then stays open until destruction.
bool FileLog::open_file() {
  if (fd_ >= 0) return true;
  if (!error_.empty()) return false;
  do {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0) error_ = std::strerror(errno);
  return fd_ >= 0;
}

// write() may take only part of the bytes, so the loop goes on with the rest; an interrupted call
// is repeated.
void FileLog::write_all(std::string_view bytes) {
  while (!bytes.empty() && error_.empty()) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error_ = n < 0 ? std::strerror(errno) : "nothing written";
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void FileLog::line(std::string_view text) {
  // After a failure the rest is dropped: the log never stops the game, finish() reports it.
  if (!open_file() || !error_.empty()) return;
  // Text and newline go out in one buffer, so a line normally takes a single write.
  std::string bytes(text);
  bytes += '\n';
  write_all(bytes);
}

std::string FileLog::finish() {
  open_file();
  return error_;
}

int CaptureLog::count(std::string_view text) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

}  // namespace engine
