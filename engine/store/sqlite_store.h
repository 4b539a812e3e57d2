#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>

#include "engine/store/memory_store.h"
#include "engine/store/settings_store.h"
#include "engine/store/sqlite_handle.h"
#include "engine/store/store_validation.h"
#include "engine/store/store_writer.h"

namespace engine {

struct SqliteStoreOptions {
  // How long a write waits for another process that holds the file's write lock.
  std::chrono::milliseconds busy_timeout{2000};
  // The SQLite VFS to reach the file through, by name; null for the system's own.
  const char* vfs = nullptr;
  // The keys whose kind the game knows: a row of the other kind is read as theirs when the
  // conversion is exact (with one warning), else dropped as a bad row. Must outlive open().
  std::span<const KeyKind> known_kinds = {};
};

// The settings store kept in an SQLite file (WAL journal, synchronous=FULL). A change is made in
// the copy the reads come from (loaded at open, never read from the file again) and handed to a
// writer thread (StoreWriter), so set_* / remove cost the frame a lock, not a sync of the disk.
// The writer commits a change within a few milliseconds (the promise is 50 ms), durably, and
// changes that meet in its queue share one transaction; an unchanged value is not written again.
// flush() waits for the queue; the destructor flushes too. Used from one thread, the game's.
class SqliteStore final : public SettingsStore {
 public:
  // Opens the store at `path`, creating its folder and file if missing, and loads every value.
  // A damaged file is moved aside with its -wal and -shm and the store starts empty, or, when
  // only some of its rows are bad, with its good rows carried over; a file that
  // can be read but not written (the file or its folder read-only) is loaded and changes are
  // kept in memory; a file that cannot be opened leaves a store that keeps values in memory for
  // this run. Every problem, now
  // or at a later write, is one line on `err`, which must outlive the store. Never returns null.
  static std::unique_ptr<SqliteStore> open(const std::filesystem::path& path, std::ostream& err,
                                           const SqliteStoreOptions& options = {});
  ~SqliteStore() override;

  std::int32_t get_int(std::string_view key) const override;
  float get_float(std::string_view key) const override;
  bool has(std::string_view key) const override;
  // A failed write is reported on `err` (at the next set, remove or flush, or at the end: the
  // writer thread never writes `err` itself); the value still reads back and the key is written
  // again at its next set, even with the same value.
  void set_int(std::string_view key, std::int32_t value) override;
  void set_float(std::string_view key, float value) override;
  void remove(std::string_view key) override;
  std::vector<StoredValue> all() const override;
  // Returns once every change made so far is in the file, or has failed and been reported.
  void flush() override;
  void write_together(const std::function<void()>& changes) override;
  void report_problems() override;

  // False when the file could not be opened or written, so changes live in memory only (and
  // there is no writer thread).
  bool persistent() const { return writer_ != nullptr; }

 private:
  SqliteStore(std::filesystem::path path, std::ostream& err);
  void attach(const SqliteStoreOptions& options);
  bool connect(const SqliteStoreOptions& options);
  bool set_aside(const SqliteStoreOptions& options, const std::string& damage);
  bool cannot_write(int result_code) const;
  void load_read_only(const SqliteStoreOptions& options, std::string_view why);
  std::string prepare_for_writes();  // "" when ready, else why not
  void keep_in_memory(std::string_view why);
  void save(StoredValue value);
  void take_values(StoreCheck& check);

  // Keys to write again as soon as the writer starts: the values carried over from a damaged
  // file, and those read as another kind than stored.
  std::vector<std::string> rewrite_;

  std::filesystem::path path_;
  std::ostream* err_;
  // The copy the reads come from. Once there is a writer it is changed only through the writer,
  // under the lock its thread takes to read it; reads here need no lock, as only this (the game's)
  // thread ever changes it.
  MemoryStore values_;
  // Only while opening: then the writer takes them over.
  SqliteDb db_;
  SqliteStatement upsert_;  // declared after db_, so finalized before the connection closes
  SqliteStatement delete_;
  std::unique_ptr<StoreWriter> writer_;  // last: it uses values_ until it is gone
};

}  // namespace engine
