// The store's writer in a page, which has no thread to spare for it: each change is committed in
// the call that makes it. The page's files live in the browser's memory, where a commit costs the
// frame microseconds, not a disk's sync.
#include <sqlite3.h>

#include <utility>

#include "engine/store/store_aside.h"
#include "engine/store/store_writer.h"

namespace engine {

StoreWriter::StoreWriter(std::filesystem::path path, std::ostream& err, MemoryStore& values,
                         SqliteDb db, SqliteStatement upsert, SqliteStatement remove)
    : path_(std::move(path)),
      err_(&err),
      values_(values),
      db_(std::move(db)),
      upsert_(std::move(upsert)),
      delete_(std::move(remove)) {
  // As the desktop's thread does first: a new file's header and table made durable, and its
  // folder's entry.
  sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  sync_directory(path_.parent_path());
}

StoreWriter::~StoreWriter() {
  flush();
  upsert_.reset();
  delete_.reset();
  db_.reset();
}

void StoreWriter::save(StoredValue value) {
  const StoredValue* old = values_.find(value.key);
  if (old && same_stored_value(*old, value) && !unsaved_.contains(value.key)) return;
  std::string key = value.key;
  values_.put(std::move(value));
  queue_locked(std::move(key));
  flush();
}

void StoreWriter::remove(std::string_view key) {
  if (!values_.has(key) && !unsaved_.contains(key)) return;
  values_.remove(key);
  queue_locked(std::string(key));
  flush();
}

void StoreWriter::flush() {
  if (!queued_.empty()) {
    const std::vector<Write> batch = take_queued_locked();
    record_locked(batch, commit(batch));
    done_count_ = queued_count_;
  }
  report(std::exchange(reports_, {}));
}

}  // namespace engine
