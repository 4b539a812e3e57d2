#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/settings_store.h"

struct sqlite3;

namespace engine {

// What a settings store file was found to hold when it was opened.
struct StoreCheck {
  enum class Outcome {
    kGood,        // a valid store (or a new, empty database); `values` holds its contents
    kDamaged,     // not a valid store: to be moved aside
    kUnreadable,  // out of reach for now (locked, I/O error): left alone
  };
  Outcome outcome = Outcome::kGood;
  std::string reason;               // for kDamaged and kUnreadable: why, in a few words
  int result_code = 0;              // for kUnreadable: SQLite's code
  std::vector<StoredValue> values;  // for kDamaged too: the good rows of a file with bad ones
  // Keys of rows that hold no usable value (their file is kDamaged), and keys whose row held the
  // other kind and was converted exactly.
  std::vector<std::string> dropped;
  std::vector<std::string> converted;
};

// Looks at the files before SQLite opens them, since SQLite would rewrite a foreign -shm and
// delete a -wal that has no database beside it. Returns why the store is damaged, or "" when
// SQLite may open it (also when the path cannot be read, which SQLite then reports).
std::string check_store_file(const std::filesystem::path& path);

// Checks integrity (PRAGMA integrity_check), schema and value types of the store open on `db` and
// reads every value, each of `known` as its kind; writes nothing.
StoreCheck check_store(sqlite3* db, std::span<const KeyKind> known = {});

// `keys` made printable, quoted and joined with ", ", for one line of the store's warnings.
std::string quoted_keys(const std::vector<std::string>& keys);

}  // namespace engine
