// The store's writer in a page, which has no thread to spare for it: each change is committed in
// the call that makes it. The page's files live in the browser's memory, where a commit costs the
// frame microseconds, not a disk's sync; after each commit the page is asked to copy them into
// the browser's own storage (IndexedDB), which it does at once, off the frame, so the change is
// kept within the same few milliseconds as on a desktop's disk.
#include <emscripten.h>
#include <sqlite3.h>

#include <utility>

#include "engine/store/store_aside.h"
#include "engine/store/store_writer.h"

namespace engine {
namespace {

// The page (index.html) keeps the browser's copy of the files; a page without one keeps them
// for as long as it is open.
void keep_files() {
  EM_ASM(if (Module.keepFiles) Module.keepFiles(););
}

}  // namespace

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
  keep_files();
}

StoreWriter::~StoreWriter() {
  stopping_ = true;  // the failed keys are tried once more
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
  if (groups_open_ == 0) flush();
}

void StoreWriter::remove(std::string_view key) {
  if (!values_.has(key) && !unsaved_.contains(key)) return;
  values_.remove(key);
  queue_locked(std::string(key));
  if (groups_open_ == 0) flush();
}

void StoreWriter::rewrite(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) queue_locked(key);
  flush();
}

void StoreWriter::report_problems() {
  report(std::exchange(reports_, {}));
}

// A page commits each change in the call that makes it, so a group's changes wait for its end.
StoreWriter::Group::Group(StoreWriter& writer) : writer_(writer) {
  ++writer_.groups_open_;
}

StoreWriter::Group::~Group() {
  if (--writer_.groups_open_ == 0) writer_.flush();
}

void StoreWriter::flush() {
  if (!queued_.empty() || (stopping_ && !retry_.empty())) {
    const std::vector<Write> batch = take_queued_locked();
    const std::string why = commit(batch);
    record_locked(batch, why);
    done_count_ = queued_count_;
    if (why.empty()) keep_files();
  }
  report(std::exchange(reports_, {}));
}

}  // namespace engine
