#pragma once

// The one table of a settings store file. Ints are stored as INTEGER and floats as REAL (the
// double of the float), so the sqlite3 tool shows them as numbers. `value` has no declared type
// on purpose: a REAL column would store whole floats as integers and turn -0 into 0.

namespace engine {

inline constexpr const char* kCreateSettingsTable =
    "CREATE TABLE IF NOT EXISTS settings("
    "key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('int', 'float')), "
    "value)";
inline constexpr const char* kIntKind = "int";
// A NaN float is stored as NULL, since SQLite keeps no NaN.
inline constexpr const char* kFloatKind = "float";

}  // namespace engine
