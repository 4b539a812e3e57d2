/*
 * Judges whether a settings database can be used and loads its rows. The work has two stages: a
 * look at the bare files before a connection exists, then checks on the open connection that go
 * from integrity to schema, to columns, to rows, stopping at the first stage that does not pass.
 * Errors from SQLite are sorted by their code into damaged or unreadable, while wrong content
 * found by the checks themselves is damaged. A bad row does not stop the reading: its key is noted
 * and the good rows are still returned.
 */
#include "engine/store/store_validation.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <optional>
#include <string_view>

#include "engine/store/printable_text.h"
#include "engine/store/sqlite_handle.h"
#include "engine/store/store_aside.h"
#include "engine/store/store_schema.h"

namespace engine {
namespace {

// The length is given because the header's sixteenth byte is a zero: built from the literal alone,
// the view would stop at 15 characters.
constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// Call it right after the call that failed, before another one on `db` replaces the message that
// sqlite3_errmsg returns.
StoreCheck failure(sqlite3* db, int rc) {
  StoreCheck check;
  check.outcome =
      is_damage_code(rc) ? StoreCheck::Outcome::kDamaged : StoreCheck::Outcome::kUnreadable;
  check.reason = sqlite3_errmsg(db);
  check.result_code = rc;
  return check;
}

StoreCheck damaged(std::string reason) {
  StoreCheck check;
  check.outcome = StoreCheck::Outcome::kDamaged;
  check.reason = std::move(reason);
  return check;
}

std::string column_text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The byte count is asked for after the text, so it is the length of the UTF-8 form, and zeros
  // inside the text are kept. An SQL NULL gives a null pointer and so an empty string.
  return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// A missing file, or one whose size cannot be read, counts as empty.
std::uintmax_t size_or_zero(const std::filesystem::path& path) {
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

// The int `d` is exactly, or nothing.
std::optional<std::int32_t> exact_int(double d) {
  // The range test is written as a negation so that NaN, which fails both comparisons, is refused
  // before the cast. 3.0 gives 3, while 2.5 fails the trunc test and 2147483648.0 the range.
  if (!(d >= std::numeric_limits<std::int32_t>::min() &&
        d <= std::numeric_limits<std::int32_t>::max()) ||
      d != std::trunc(d)) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(d);
}

// The float `i` is exactly, or nothing.
std::optional<float> exact_float(sqlite3_int64 i) {
  // The cast may round, which casting back reveals: 16777217 becomes 16777216 and is refused,
  // while 16777216 itself is kept.
  const float f = static_cast<float>(i);
  // 2^63 and beyond cannot be cast back; no 64-bit int there is a float's exact value anyway.
  if (std::fabs(f) >= 0x1p63f || static_cast<sqlite3_int64>(f) != i) return std::nullopt;
  return f;
}

// The row's number as `wants_float` says: nothing when it is text or a blob, or does not fit (or
// cannot be converted exactly to) the 32-bit type.
std::optional<StoredValue> number_as(sqlite3_stmt* row, bool wants_float, bool float_kind) {
  // The key is left empty here; row_value fills it in.
  StoredValue value;
  value.is_float = wants_float;
  switch (sqlite3_column_type(row, 2)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 i = sqlite3_column_int64(row, 2);
      if (wants_float) {
        const std::optional<float> f = exact_float(i);
        if (!f) return std::nullopt;
        value.f = *f;
      } else {
        if (i < std::numeric_limits<std::int32_t>::min() ||
            i > std::numeric_limits<std::int32_t>::max()) {
          return std::nullopt;
        }
        value.i = static_cast<std::int32_t>(i);
      }
      return value;
    }
    case SQLITE_FLOAT: {
      const double d = sqlite3_column_double(row, 2);
      if (wants_float) {
        // Casting a double beyond the float range is undefined, so such a value is refused.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
          return std::nullopt;
        }
        // Infinities come through as they are, and a double with more digits than a float holds is
        // rounded. A float that was widened to be stored comes back unchanged.
        value.f = static_cast<float>(d);
      } else {
        const std::optional<std::int32_t> i = exact_int(d);
        if (!i) return std::nullopt;
        value.i = *i;
      }
      return value;
    }
    case SQLITE_NULL:  // a NaN float
      // NULL stands for NaN only in a row marked float. An int has no NaN, so a key wanted as int
      // is refused as well.
      if (!wants_float || !float_kind) return std::nullopt;
      value.f = std::numeric_limits<float>::quiet_NaN();
      return value;
    default:
      return std::nullopt;
  }
}

// The result points into the caller's span, so it lives no longer than that does. Null means the
// key has no known kind and the row's own kind decides.
const KeyKind* known_kind(std::span<const KeyKind> known, std::string_view key) {
  for (const KeyKind& kind : known)
    if (kind.key == key) return &kind;
  return nullptr;
}

// The value of one row, as its key's known kind when it has one, else as the row's kind; nothing
// when the row holds no such value. `converted` tells whether the row held another kind.
std::optional<StoredValue> row_value(sqlite3_stmt* row, std::span<const KeyKind> known,
                                     bool& converted) {
  // A TEXT column still keeps a blob as a blob, so the type has to be tested, and before
  // column_text can convert the value.
  if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return std::nullopt;
  const std::string key = column_text(row, 0);
  const std::string kind = column_text(row, 1);
  // The table's CHECK on kind cannot be relied on here, since check_columns compares only names,
  // types and the primary key.
  if (kind != kIntKind && kind != kFloatKind) return std::nullopt;
  const bool float_kind = kind == kFloatKind;
  const KeyKind* known_as = known_kind(known, key);
  const bool wants_float = known_as ? known_as->is_float : float_kind;
  std::optional<StoredValue> value = number_as(row, wants_float, float_kind);
  if (!value) return std::nullopt;
  value->key = key;
  const int type = sqlite3_column_type(row, 2);
  const bool float_stored = type == SQLITE_FLOAT || type == SQLITE_NULL;
  // Either mismatch counts. A known float key in an 'int' row holding 3 differs in kind; a 'float'
  // row holding the INTEGER 3 differs in storage. A 'float' row with a REAL or NULL, wanted as
  // float, is not converted.
  converted = wants_float != float_kind || float_stored != float_kind;
  return value;
}

// The full check, not the quick one: only it compares the table with its key index, and the file
// is small enough for it to take no time.
StoreCheck check_integrity(sqlite3* db) {
  SqliteStatement statement;
  if (int rc = prepare_statement(db, "PRAGMA integrity_check", statement); rc != SQLITE_OK) {
    return failure(db, rc);
  }
  int rc = sqlite3_step(statement.get());
  if (rc != SQLITE_ROW) return failure(db, rc);
  // A sound database yields the single row "ok"; otherwise the first problem listed is enough for
  // the reason.
  std::string verdict = column_text(statement.get(), 0);
  if (verdict != "ok") return damaged("failed the integrity check: " + printable_text(verdict));
  return {};
}

// The schema may hold the settings table and SQLite's own objects, nothing else; `has_table`
// tells whether the table is there (a new database has none yet).
StoreCheck check_schema(sqlite3* db, bool& has_table) {
  SqliteStatement statement;
  // In LIKE a bare underscore matches any character, so it is escaped: otherwise a foreign table
  // named "sqliteX" would be skipped too. The index SQLite makes for the text primary key has the
  // reserved prefix and is passed over.
  int rc = prepare_statement(
      db, "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
      statement);
  if (rc != SQLITE_OK) return failure(db, rc);
  has_table = false;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    std::string type = column_text(statement.get(), 0);
    std::string name = column_text(statement.get(), 1);
    if (type == "table" && name == "settings") {
      has_table = true;
      continue;
    }
    // Indexes, views and triggers end up here as well as other tables.
    return damaged("holds an unexpected " + printable_text(type) + " \"" + printable_text(name) +
                   "\"");
  }
  if (rc != SQLITE_DONE) return failure(db, rc);
  return {};
}

StoreCheck check_columns(sqlite3* db) {
  struct Column {
    const char* name;
    const char* type;
    int primary_key;
  };
  constexpr std::array<Column, 3> kColumns{
      {{"key", "TEXT", 1}, {"kind", "TEXT", 0}, {"value", "", 0}}};
  SqliteStatement statement;
  int rc =
      prepare_statement(db, "SELECT name, type, pk FROM pragma_table_info('settings')", statement);
  if (rc != SQLITE_OK) return failure(db, rc);
  std::size_t count = 0;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    // A fourth column finds no expected entry and fails at once; a missing one shows only in the
    // count after the loop.
    const Column* expected = count < kColumns.size() ? &kColumns[count] : nullptr;
    ++count;
    if (!expected || column_text(statement.get(), 0) != expected->name ||
        sqlite3_stricmp(column_text(statement.get(), 1).c_str(), expected->type) != 0 ||
        sqlite3_column_int(statement.get(), 2) != expected->primary_key) {
      return damaged("has a settings table of another shape");
    }
  }
  if (rc != SQLITE_DONE) return failure(db, rc);
  if (count != kColumns.size()) return damaged("has a settings table of another shape");
  return {};
}

StoreCheck read_values(sqlite3* db, std::span<const KeyKind> known) {
  SqliteStatement statement;
  int rc = prepare_statement(db, "SELECT key, kind, value FROM settings ORDER BY key", statement);
  if (rc != SQLITE_OK) return failure(db, rc);
  StoreCheck check;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    bool converted = false;
    std::optional<StoredValue> value = row_value(statement.get(), known, converted);
    if (!value) {
      // The loop goes on after a bad row, so one of them costs only its own value.
      check.dropped.push_back(column_text(statement.get(), 0));
      continue;
    }
    if (converted) check.converted.push_back(value->key);
    check.values.push_back(std::move(*value));
  }
  // An error partway drops the rows gathered so far, so a partial read is never taken for the
  // whole store.
  if (rc != SQLITE_DONE) return failure(db, rc);
  if (!check.dropped.empty()) {
    check.outcome = StoreCheck::Outcome::kDamaged;
    check.reason = "holds bad values under " + quoted_keys(check.dropped);
  }
  return check;
}

}  // namespace

std::string check_store_file(const std::filesystem::path& path) {
  std::error_code ec;
  // A folder or other special file is left for SQLite to report.
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) return "";
  // A missing file and an empty one are alike here: both are fine as a new store unless a log with
  // content lies beside them.
  if (size_or_zero(path) == 0) {
    return size_or_zero(sibling_file(path, "-wal")) > 0 ? "a write-ahead log without its database"
                                                        : "";
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return "";
  std::string header(kSqliteHeader.size(), '\0');
  file.read(header.data(), static_cast<std::streamsize>(header.size()));
  // Cutting the buffer to what was read makes a file shorter than the header fail the comparison.
  header.resize(static_cast<std::size_t>(file.gcount()));
  return header == kSqliteHeader ? "" : "not an SQLite database";
}

std::string quoted_keys(const std::vector<std::string>& keys) {
  std::string joined;
  for (const std::string& key : keys) {
    // Each entry brings its quotes, so even an empty first key leaves `joined` non-empty and the
    // separator is not lost.
    if (!joined.empty()) joined += ", ";
    joined += '"' + printable_text(key) + '"';
  }
  return joined;
}

StoreCheck check_store(sqlite3* db, std::span<const KeyKind> known) {
  if (StoreCheck check = check_integrity(db); check.outcome != StoreCheck::Outcome::kGood) {
    return check;
  }
  bool has_table = false;
  // Without a table this returns a good result with no values, which is how a new database passes.
  if (StoreCheck check = check_schema(db, has_table);
      check.outcome != StoreCheck::Outcome::kGood || !has_table) {
    return check;
  }
  // Must come before read_values, whose query names these three columns.
  if (StoreCheck check = check_columns(db); check.outcome != StoreCheck::Outcome::kGood) {
    return check;
  }
  return read_values(db, known);
}

}  // namespace engine
