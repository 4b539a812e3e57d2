#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// `path` with `suffix` added to its file name, as SQLite names its -wal and -shm files.
std::filesystem::path sibling_file(const std::filesystem::path& path, std::string_view suffix);

// Where a damaged store at `path` is kept: "<path>.damaged-YYYYmmdd-HHMMSS" for `when` in UTC,
// with "-2", "-3"... added while that name or its -wal or -shm is taken.
std::filesystem::path damaged_aside_path(const std::filesystem::path& path,
                                         std::chrono::system_clock::time_point when);

// Renames `path` with its -wal and -shm (those that exist) to `aside` with the same suffixes,
// never replacing a file. Returns "" on success, else why it stopped; the logs go first so a
// database is never left behind without them.
std::string move_aside(const std::filesystem::path& path, const std::filesystem::path& aside);

// Makes new and renamed entries of folder `dir` durable; failures are ignored, as SQLite has
// already synced the data itself.
void sync_directory(const std::filesystem::path& dir);

}  // namespace engine
