#include "engine/store/store_writer.h"

#include <pthread.h>
#include <signal.h>
#include <sqlite3.h>

#include <ostream>
#include <utility>
#include <vector>

#include "engine/store/store_aside.h"
#include "engine/store/store_schema.h"

namespace engine {
namespace {

// Changes made in one frame (a purchase writes the wallet and the upgrade) arrive within
// microseconds of each other: this short wait lets them share one commit, and one sync.
constexpr std::chrono::milliseconds kGather{2};

}  // namespace

StoreWriter::StoreWriter(std::filesystem::path path, std::ostream& err, MemoryStore& values,
                         SqliteDb db, SqliteStatement upsert, SqliteStatement remove)
    : path_(std::move(path)),
      err_(&err),
      values_(values),
      db_(std::move(db)),
      upsert_(std::move(upsert)),
      delete_(std::move(remove)) {
  // Signals (Ctrl-C, SIGTERM) are the game's thread's business: the thread blocks them all.
  sigset_t all, before;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &before);
  thread_ = std::thread(&StoreWriter::run, this);
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  thread_.join();
  report(std::move(reports_));
}

void StoreWriter::save(StoredValue value) {
  std::string lines;
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    const StoredValue* old = values_.find(value.key);
    if (!old || !same_stored_value(*old, value) || unsaved_.contains(value.key)) {
      std::string key = value.key;
      values_.put(std::move(value));
      queue_locked(std::move(key));
      wake = idle_;
    }
    lines.swap(reports_);
  }
  if (wake) work_.notify_one();
  report(std::move(lines));
}

void StoreWriter::remove(std::string_view key) {
  std::string lines;
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    if (values_.has(key) || unsaved_.contains(key)) {
      values_.remove(key);
      queue_locked(std::string(key));
      wake = idle_;
    }
    lines.swap(reports_);
  }
  if (wake) work_.notify_one();
  report(std::move(lines));
}

void StoreWriter::rewrite(const std::vector<std::string>& keys) {
  if (keys.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (const std::string& key : keys) queue_locked(key);
  }
  work_.notify_one();
}

void StoreWriter::flush() {
  std::string lines;
  {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queued_count_;
    if (done_count_ < target) {
      ++flushes_waiting_;
      work_.notify_one();  // cuts the gathering wait short
      done_.wait(lock, [&] { return done_count_ >= target; });
      --flushes_waiting_;
    }
    lines.swap(reports_);
  }
  report(std::move(lines));
}

void StoreWriter::report_problems() {
  std::string lines;
  {
    std::lock_guard lock(mutex_);
    lines.swap(reports_);
  }
  report(std::move(lines));
}

StoreWriter::Group::Group(StoreWriter& writer) : writer_(writer) {
  std::lock_guard lock(writer_.mutex_);
  ++writer_.groups_open_;
}

StoreWriter::Group::~Group() {
  {
    std::lock_guard lock(writer_.mutex_);
    --writer_.groups_open_;
  }
  writer_.work_.notify_one();
}

void StoreWriter::run() {
  // The store's setup ran without syncing, to keep the disk off the game's thread: a checkpoint
  // makes a new file's header and table durable before any value is committed (a file that is
  // not new has nothing to checkpoint), and the folder is synced for a new or renamed entry.
  sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  sync_directory(path_.parent_path());

  std::unique_lock lock(mutex_);
  bool tried_at_end = false;
  for (;;) {
    idle_ = true;
    work_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
    idle_ = false;
    // Stopping, with everything written or the failed keys tried once more.
    if (queued_.empty() && (retry_.empty() || tried_at_end)) break;
    tried_at_end = stopping_;
    work_.wait_for(lock, kGather, [&] { return stopping_ || flushes_waiting_ > 0; });
    // A group's changes go in one transaction: none is taken while the game is making them.
    work_.wait(lock, [&] { return groups_open_ == 0; });

    std::vector<Write> batch = take_queued_locked();
    const std::uint64_t taken = queued_count_;
    lock.unlock();

    const std::string why = commit(batch);

    lock.lock();
    record_locked(batch, why);
    done_count_ = taken;
    done_.notify_all();
  }
  lock.unlock();
  // Closed here, so that its last checkpoint syncs off the game's thread as well.
  upsert_.reset();
  delete_.reset();
  db_.reset();
}

}  // namespace engine
