#include "engine/store/sqlite_handle.h"

#include <sqlite3.h>

namespace engine {

void SqliteCloser::operator()(sqlite3* db) const {
  sqlite3_close(db);
}

void SqliteFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

int prepare_statement(sqlite3* db, std::string_view sql, SqliteStatement& out) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()),
                              SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  // Whatever `out` held before is finalized here, on failure too, when SQLite has set `statement`
  // to null.
  out.reset(statement);
  return rc;
}

int bind_text(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may have no data pointer, which SQLite would bind as NULL instead of "".
  const char* data = text.data() ? text.data() : "";
  return sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

bool is_damage_code(int result_code) {
  int primary = result_code & 0xff;
  // The store's statements are fixed and sound, so a plain SQL error on them comes from the file's
  // own schema (a damaged CHECK that names no function, say).
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

}  // namespace engine
