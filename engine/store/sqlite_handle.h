#pragma once

#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Closes the connection; statements must be finalized first.
struct SqliteCloser {
  void operator()(sqlite3* db) const;
};
// Finalizes a prepared statement.
struct SqliteFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};

using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

// Prepares `sql` on `db`; returns the SQLite result code, and `out` stays null on failure.
int prepare_statement(sqlite3* db, std::string_view sql, SqliteStatement& out);

// Binds `text` to parameter `index` without copying; `text` must outlive the next step.
int bind_text(sqlite3_stmt* statement, int index, std::string_view text);

// True for the result codes that mean the file itself is broken rather than out of reach, a plain
// SQL error among them (the store's own statements have none).
bool is_damage_code(int result_code);

}  // namespace engine
