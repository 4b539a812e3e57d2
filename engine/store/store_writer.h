#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/store/memory_store.h"
#include "engine/store/sqlite_handle.h"

namespace engine {

// Writes a settings store's changes to its file on a thread of its own, so that a change costs
// the frame a lock and a queue push rather than a sync of the disk (about 2-4 ms, far more on a
// slow phone). The game's copy of the values stays the one truth: a change is made in it under
// the lock and only its key is queued; the thread reads the queued keys' current values under
// the lock when it commits, so a key changed twice is written once, with its last value, and
// changes that meet in the queue share one transaction (synchronous=FULL, as before).
//
// Everything public is for the game's (main) thread. The thread never writes `err`: a failed
// commit leaves its one line here, and the next report_problems (once a frame), save, remove or
// flush writes it out. The keys of a failed commit are tried again with the next commit and at
// the end, and written at their next change even to the same value.
class StoreWriter {
 public:
  // Takes over the connection and its two statements (the upsert binds key, kind, value; the
  // delete binds key), then starts the thread. `values` is the copy the game reads; from now on
  // it is changed only through save and remove. `err` and `values` must outlive the writer.
  StoreWriter(std::filesystem::path path, std::ostream& err, MemoryStore& values, SqliteDb db,
              SqliteStatement upsert, SqliteStatement remove);
  // Commits whatever is queued, closes the file on the thread (its last checkpoint syncs too)
  // and joins it; a failure is still reported.
  ~StoreWriter();
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  // Puts `value` into the copy and queues its key, unless the copy already holds it and its last
  // write did not fail.
  void save(StoredValue value);
  // Removes `key` from the copy and queues it, unless it is missing and its last write did not
  // fail.
  void remove(std::string_view key);
  // Queues `keys` to be written with the copy's values (or removed), as if each had changed.
  void rewrite(const std::vector<std::string>& keys);
  // Returns once every change queued before the call is committed or has failed and been
  // reported.
  void flush();
  // Writes out the failure lines the thread has left since the last call.
  void report_problems();

  // While one lives, the thread commits nothing, so the changes made meanwhile reach the file in
  // one transaction. It lives for the length of one call on the game's thread (microseconds).
  class Group {
   public:
    explicit Group(StoreWriter& writer);
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

   private:
    StoreWriter& writer_;
  };

 private:
  struct Write {
    StoredValue value;  // the key, and its value when `present`
    bool present = false;
  };

  void run();
  std::string commit(const std::vector<Write>& batch);
  std::string failure_line(const std::vector<Write>& batch, std::string_view why) const;
  void queue_locked(std::string key);
  // Empties the queue into a batch of the keys' current values.
  std::vector<Write> take_queued_locked();
  // Marks a committed batch's keys saved, or a failed one's unsaved with its line reported.
  void record_locked(const std::vector<Write>& batch, const std::string& why);
  void report(std::string lines) const;

  const std::filesystem::path path_;
  std::ostream* const err_;

  // Guards everything below it, up to the connection: the copy's changes (the game reads it
  // without the lock, being its only writer) and the queue.
  std::mutex mutex_;
  std::condition_variable work_;  // something queued, a flush waiting, or the end
  std::condition_variable done_;  // a commit finished
  MemoryStore& values_;
  std::set<std::string, std::less<>> queued_;  // changed since the thread last took the queue
  // Keys whose last commit failed: the file may disagree with the copy until they are written.
  std::set<std::string, std::less<>> unsaved_;
  // Of those, the ones to try again: with the next commit (a full disk may have room by then)
  // and once more at the end.
  std::set<std::string, std::less<>> retry_;
  std::uint64_t queued_count_ = 0;  // changes queued so far
  std::uint64_t done_count_ = 0;    // of those, the ones committed or failed
  int flushes_waiting_ = 0;
  int groups_open_ = 0;  // while above 0 the queue is not taken
  bool idle_ = false;    // the thread sleeps until something is queued
  bool stopping_ = false;
  std::string reports_;  // failure lines waiting for the game's thread to write them on `err_`

  // The thread's own from the start until it closes them at its end.
  SqliteDb db_;
  SqliteStatement upsert_;  // declared after db_, so finalized before the connection closes
  SqliteStatement delete_;

  std::thread thread_;  // last, so that it starts after everything it uses is made
};

}  // namespace engine
