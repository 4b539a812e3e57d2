#include <sqlite3.h>

#include <string>
#include <vector>

#include "engine/store/store_schema.h"
#include "engine/store/store_writer.h"

// The writer's parts that do not depend on where its commits run: the queue, the transaction of a
// batch and the line that reports a failed one.
namespace engine {
namespace {

bool exec(sqlite3* db, const char* sql, std::string& why) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  why = sqlite3_errmsg(db);
  return false;
}

}  // namespace

void StoreWriter::queue_locked(std::string key) {
  queued_.insert(std::move(key));
  ++queued_count_;
}

void StoreWriter::report(std::string lines) const {
  if (!lines.empty()) *err_ << lines << std::flush;
}

std::vector<StoreWriter::Write> StoreWriter::take_queued_locked() {
  // The values as the game's copy holds them now: a later change queues its key again.
  queued_.merge(retry_);  // what failed before goes again, with the latest values
  retry_.clear();
  std::vector<Write> batch;
  batch.reserve(queued_.size());
  for (const std::string& key : queued_) {
    Write& write = batch.emplace_back();
    if (const StoredValue* value = values_.find(key)) {
      write.value = *value;
      write.present = true;
    } else {
      write.value.key = key;
    }
  }
  queued_.clear();
  return batch;
}

void StoreWriter::record_locked(const std::vector<Write>& batch, const std::string& why) {
  // A key already reported unsaved is not reported again on each retry that fails too: a full
  // disk would otherwise print a line for every later change.
  bool news = false;
  for (const Write& write : batch) {
    if (why.empty()) {
      if (auto it = unsaved_.find(write.value.key); it != unsaved_.end()) unsaved_.erase(it);
    } else {
      news = unsaved_.insert(write.value.key).second || news;
      retry_.insert(write.value.key);
    }
  }
  if (news) reports_ += failure_line(batch, why);
}

std::string StoreWriter::commit(const std::vector<Write>& batch) {
  sqlite3* db = db_.get();
  std::string why;
  if (!exec(db, "BEGIN IMMEDIATE", why)) return why;
  for (const Write& write : batch) {
    const StoredValue& value = write.value;
    sqlite3_stmt* statement = write.present ? upsert_.get() : delete_.get();
    bind_text(statement, 1, value.key);
    if (write.present && value.is_float) {
      bind_text(statement, 2, kFloatKind);
      sqlite3_bind_double(statement, 3, static_cast<double>(value.f));  // NaN binds as NULL
    } else if (write.present) {
      bind_text(statement, 2, kIntKind);
      sqlite3_bind_int(statement, 3, value.i);
    }
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) why = sqlite3_errmsg(db);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (!why.empty()) break;
  }
  if (why.empty()) exec(db, "COMMIT", why);
  if (!why.empty() && !sqlite3_get_autocommit(db)) {
    std::string ignored;
    exec(db, "ROLLBACK", ignored);
  }
  return why;
}

// One line for the whole transaction, naming what it held.
std::string StoreWriter::failure_line(const std::vector<Write>& batch, std::string_view why) const {
  std::string what;
  for (const Write& write : batch) {
    if (!what.empty()) what += ", ";
    what += write.present ? "save \"" : "remove \"";
    what += write.value.key;
    what += '"';
  }
  return "settings store: could not " + what + " in " + path_.string() + " (" + std::string(why) +
         "); " + (batch.size() == 1 ? "the change holds" : "the changes hold") +
         " in memory and will be tried again with the next write and at the end\n";
}

}  // namespace engine
