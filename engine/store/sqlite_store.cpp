#include "engine/store/sqlite_store.h"

#include <sqlite3.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <utility>

#include "engine/store/printable_text.h"
#include "engine/store/private_copy.h"
#include "engine/store/store_aside.h"
#include "engine/store/store_schema.h"
#include "engine/store/store_validation.h"

namespace engine {
namespace {

constexpr const char* kUpsert =
    "INSERT INTO settings(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
// Room for a reason that names a path as well as SQLite's text.
constexpr std::size_t kMaxWhy = 480;

// Runs a pragma that answers with the mode it ended up in; true if that is `expected`.
bool set_pragma(sqlite3* db, const char* sql, std::string_view expected) {
  SqliteStatement statement;
  if (prepare_statement(db, sql, statement) != SQLITE_OK) return false;
  int rc = sqlite3_step(statement.get());
  if (rc == SQLITE_DONE) return expected.empty();
  if (rc != SQLITE_ROW) return false;
  const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return answer && sqlite3_stricmp(answer, std::string(expected).c_str()) == 0;
}

bool wal_holds_data(const std::filesystem::path& path) {
  std::error_code ec;
  const std::uintmax_t wal = std::filesystem::file_size(sibling_file(path, "-wal"), ec);
  return !ec && wal > 0;
}

// A URI that opens `path` for reading only. Without a -wal to read, the file is opened as
// immutable, which needs no -shm: in a folder that cannot be written none could be made. A -wal
// with data holds the latest values, so then SQLite reads it through the -shm as usual.
std::string read_only_uri(const std::filesystem::path& path) {
  std::string uri = "file:";
  for (unsigned char c : path.string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      constexpr const char* kHex = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[c >> 4];
      uri += kHex[c & 0x0F];
    }
  }
  return uri + (wal_holds_data(path) ? "?mode=ro" : "?immutable=1");
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::filesystem::path& path, std::ostream& err,
                                               const SqliteStoreOptions& options) {
  std::unique_ptr<SqliteStore> store(new SqliteStore(path, err));
  store->attach(options);
  if (store->db_) {
    store->writer_ =
        std::make_unique<StoreWriter>(store->path_, err, store->values_, std::move(store->db_),
                                      std::move(store->upsert_), std::move(store->delete_));
    store->writer_->rewrite(store->rewrite_);
  }
  return store;
}

SqliteStore::SqliteStore(std::filesystem::path path, std::ostream& err)
    : path_(std::move(path)), err_(&err) {}

SqliteStore::~SqliteStore() = default;

void SqliteStore::attach(const SqliteStoreOptions& options) {
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  if (ec) return keep_in_memory("cannot create its folder: " + ec.message());

  std::string damage = check_store_file(path_);
  if (damage.empty()) {
    if (!connect(options)) return;
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
      return load_read_only(options, "it opens for reading only");
    }
    StoreCheck check = check_store(db_.get(), options.known_kinds);
    if (check.outcome == StoreCheck::Outcome::kUnreadable) {
      if (cannot_write(check.result_code)) return load_read_only(options, check.reason);
      return keep_in_memory(check.reason);
    }
    if (check.outcome == StoreCheck::Outcome::kDamaged) damage = check.reason;
    take_values(check);
  }
  if (!damage.empty() && !set_aside(options, damage)) return;
  if (std::string why = prepare_for_writes(); !why.empty()) {
    const int code = sqlite3_errcode(db_.get());
    if (cannot_write(code)) return load_read_only(options, why);
    // A schema that reads but cannot take the store's statements is damage too; a new file
    // made here is not, so the second attempt's failure keeps the values in memory.
    if (damage.empty() && is_damage_code(code)) {
      if (!set_aside(options, why)) return;
      why = prepare_for_writes();
      if (why.empty()) return;
    }
    keep_in_memory(why);
  }
}

// Moves the damaged file aside and opens a new one in its place, the good values carried over;
// false when it could not (said on `err`).
bool SqliteStore::set_aside(const SqliteStoreOptions& options, const std::string& damage) {
  upsert_.reset();
  delete_.reset();
  db_.reset();  // closed without a checkpoint, so the damaged files stay as they were
  std::filesystem::path aside = damaged_aside_path(path_, std::chrono::system_clock::now());
  if (std::string why = move_aside(path_, aside); !why.empty()) {
    keep_in_memory("it is damaged (" + printable_text(damage) +
                   ") and could not be moved aside to " + aside.string() + " (" + why + ")");
    return false;
  }
  // The writer syncs the folder, so the renames are durable before the first value.
  *err_ << "settings store: " << path_.string() << " is damaged (" << printable_text(damage)
        << "); moved it aside to " << aside.string()
        << (values_.all().empty() ? " and started an empty store\n"
                                  : " and carried its good values into a new store\n");
  for (const StoredValue& value : values_.all()) rewrite_.push_back(value.key);
  return connect(options);
}

bool SqliteStore::connect(const SqliteStoreOptions& options) {
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(path_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, options.vfs);
  db_.reset(db);
  if (rc != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    if (cannot_write(rc)) {
      load_read_only(options, why);
    } else {
      keep_in_memory(why);
    }
    return false;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, static_cast<int>(options.busy_timeout.count()));
  // Until the file is known to be a good store, closing must not checkpoint or delete its -wal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return true;
}

// An existing file that failed for want of write access (to it, or to its folder for the -wal
// and -shm) can still be read.
bool SqliteStore::cannot_write(int result_code) const {
  int primary = result_code & 0xff;
  if (primary != SQLITE_READONLY && primary != SQLITE_CANTOPEN && primary != SQLITE_PERM) {
    return false;
  }
  std::error_code ec;
  return std::filesystem::is_regular_file(path_, ec);
}

void SqliteStore::load_read_only(const SqliteStoreOptions& options, std::string_view why) {
  db_.reset();
  // The -wal holds the latest values, but SQLite reads it only through a -shm, which a folder
  // that cannot be written cannot take: then they are read from a copy of both files elsewhere.
  std::optional<PrivateCopy> copy;
  if (wal_holds_data(path_) && !std::filesystem::exists(sibling_file(path_, "-shm"))) {
    copy.emplace(path_);
  }
  sqlite3* db = nullptr;
  int rc = copy && !copy->path().empty()
               ? sqlite3_open_v2(copy->path().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr)
               : sqlite3_open_v2(read_only_uri(path_).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, options.vfs);
  SqliteDb reader(db);
  StoreCheck check;
  if (rc != SQLITE_OK) {
    check.outcome = StoreCheck::Outcome::kUnreadable;
    check.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  } else {
    sqlite3_busy_timeout(db, static_cast<int>(options.busy_timeout.count()));
    check = check_store(db, options.known_kinds);
  }
  const bool some_rows_bad = !check.dropped.empty();
  if (check.outcome == StoreCheck::Outcome::kDamaged && !some_rows_bad) {
    check.reason = "it cannot be written and is damaged: " + check.reason;
  }
  if (check.outcome != StoreCheck::Outcome::kGood && !some_rows_bad) {
    return keep_in_memory(std::string(why) + "; " + check.reason);
  }
  take_values(check);
  *err_ << "settings store: cannot write " << path_.string() << " (" << printable_text(why)
        << "); its values"
        << (some_rows_bad ? " but the bad ones under " + quoted_keys(check.dropped) : "")
        << " are loaded and changes are kept in memory for this run\n";
}

// Takes the values read, and warns once of those read as another kind than stored.
void SqliteStore::take_values(StoreCheck& check) {
  for (StoredValue& value : check.values) values_.put(std::move(value));
  if (check.converted.empty()) return;
  *err_ << "settings store: " << path_.string() << " held " << quoted_keys(check.converted)
        << " as the other kind; read as " << (check.converted.size() == 1 ? "its" : "their")
        << " own, exactly\n";
  rewrite_.insert(rewrite_.end(), check.converted.begin(), check.converted.end());
}

// Only a new file is written here (its header and table). That is done without syncing, to keep
// the disk off the game's thread; the writer's first act is a checkpoint that syncs it, before
// any value is committed. Losing it to a power cut loses no value.
std::string SqliteStore::prepare_for_writes() {
  sqlite3* db = db_.get();
  if (!set_pragma(db, "PRAGMA synchronous=OFF", "")) return sqlite3_errmsg(db);
  if (!set_pragma(db, "PRAGMA journal_mode=WAL", "wal")) {
    return std::string("cannot switch to WAL journal mode: ") + sqlite3_errmsg(db);
  }
  if (sqlite3_exec(db, kCreateSettingsTable, nullptr, nullptr, nullptr) != SQLITE_OK ||
      !set_pragma(db, "PRAGMA synchronous=FULL", "") ||
      prepare_statement(db, kUpsert, upsert_) != SQLITE_OK ||
      prepare_statement(db, kDelete, delete_) != SQLITE_OK) {
    return sqlite3_errmsg(db);
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return "";
}

void SqliteStore::keep_in_memory(std::string_view why) {
  // SQLite's own text may quote the file (a damaged schema's names): shown as printable text.
  *err_ << "settings store: cannot use " << path_.string() << " (" << printable_text(why, kMaxWhy)
        << "); progress is kept in memory for this run\n";
  upsert_.reset();
  delete_.reset();
  db_.reset();
}

std::int32_t SqliteStore::get_int(std::string_view key) const {
  return values_.get_int(key);
}

float SqliteStore::get_float(std::string_view key) const {
  return values_.get_float(key);
}

bool SqliteStore::has(std::string_view key) const {
  return values_.has(key);
}

std::vector<StoredValue> SqliteStore::all() const {
  return values_.all();
}

void SqliteStore::set_int(std::string_view key, std::int32_t value) {
  save(StoredValue{std::string(key), false, value, 0.0f});
}

void SqliteStore::set_float(std::string_view key, float value) {
  save(StoredValue{std::string(key), true, 0, value});
}

void SqliteStore::save(StoredValue value) {
  if (writer_) return writer_->save(std::move(value));
  values_.put(std::move(value));
}

void SqliteStore::remove(std::string_view key) {
  if (writer_) return writer_->remove(key);
  values_.remove(key);
}

void SqliteStore::flush() {
  if (writer_) writer_->flush();
}

void SqliteStore::write_together(const std::function<void()>& changes) {
  if (!writer_) return changes();
  StoreWriter::Group group(*writer_);
  changes();
}

void SqliteStore::report_problems() {
  if (writer_) writer_->report_problems();
}

}  // namespace engine
