// A file that is not a good store is kept aside untouched, with its -wal and -shm, reported in
// one line, and replaced by a new empty store.

#include <chrono>
#include <functional>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/sqlite_store.h"
#include "engine/store/store_aside.h"
#include "store_test_support.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// The value column has no declared type, so SQLite stores what it is given: 'eighty' stays text
// and 4294967296 stays an integer. There is no CHECK on kind either, so cases can insert rows that
// break the rules in other ways.
constexpr const char* kGoodSchema =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);";

struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DamageCase; without it a failure would print the struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* os) {
  *os << c.name;
}

void make_db(const std::filesystem::path& path, const std::string& sql) {
  // The temporary RawDb ends with this statement, so its connection is gone before the caller
  // reads or opens the file.
  testing::RawDb(path).exec(sql);
}

// A real store with enough rows to fill pages, then its first table page overwritten.
void make_corrupt_store(const std::filesystem::path& path) {
  {
    // The inner block destroys the store, which finishes its pending writes, before the raw bytes
    // are read and patched.
    std::ostringstream err;
    auto store = SqliteStore::open(path, err);
    for (int i = 0; i < 400; ++i) store->set_int("key number " + std::to_string(i), i);
  }
  std::string bytes = testing::read_bytes(path);
  // The file must reach past 12288 bytes, so that the overwritten range, 4096 to 8191, lies wholly
  // inside it. The first 4096 bytes, with SQLite's header and the schema, stay intact, so the file
  // still looks like a database when opened.
  ASSERT_GT(bytes.size(), 3 * 4096u);
  for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
  testing::write_bytes(path, bytes);
}

std::string pragma_answer(const std::filesystem::path& path, const char* pragma) {
  testing::RawDb db(path);
  sqlite3_stmt* statement = nullptr;
  std::string answer;
  if (sqlite3_prepare_v2(db.get(), pragma, -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    // Copied into a string here because SQLite frees the column text when the statement is
    // finalized.
    answer = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  // Reached on failure too: finalizing a null statement does nothing, and a live one must go
  // before its connection closes.
  sqlite3_finalize(statement);
  return answer;
}

// A good store with one byte of a key changed in the table's copy only, so the table and its key
// index disagree: damage that the quick check does not see.
void make_key_index_mismatch(const std::filesystem::path& path) {
  {
    std::ostringstream err;
    auto store = SqliteStore::open(path, err);
    store->set_int("highscore", 568);
  }
  std::string bytes = testing::read_bytes(path);
  // The key is stored twice, once in the table's row and once in the index behind PRIMARY KEY.
  // Changing one letter of the first copy gives "jighscore", of the same length, so the record's
  // layout still holds and only the two copies disagree.
  const std::size_t first = bytes.find("highscore");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(bytes.find("highscore", first + 1), std::string::npos) << "a copy in the index too";
  bytes[first] = 'j';
  testing::write_bytes(path, bytes);
  // These two checks prove that the damage is of the intended kind. A byte that broke the page
  // structure would already fail quick_check, and the case would no longer need the full
  // comparison of table and index.
  ASSERT_EQ(pragma_answer(path, "PRAGMA quick_check"), "ok");
  ASSERT_NE(pragma_answer(path, "PRAGMA integrity_check"), "ok");
}

// A real store whose CHECK has lost the space before IN, so it calls a function that does not
// exist: SQLite reads the schema, then fails each statement on it with a plain SQL error.
void make_check_calling_no_function(const std::filesystem::path& path, bool with_a_value) {
  {
    std::ostringstream err;
    auto store = SqliteStore::open(path, err);
    // Without a value the table is empty, so the damage has to be noticed with no row to read.
    if (with_a_value) store->set_int("highscore", 568);
  }
  std::string bytes = testing::read_bytes(path);
  const std::size_t at = bytes.find("CHECK(kind IN");
  ASSERT_NE(at, std::string::npos);
  // Offset 10 is the space: "CHECK(" takes 0 to 5 and "kind" 6 to 9. The text becomes "kindxIN"
  // with its length unchanged, so no size or offset in the page needs adjusting.
  bytes[at + 10] = 'x';
  testing::write_bytes(path, bytes);
}

const DamageCase kDamageCases[] = {
    {"NotADatabase",
     [](auto& p) { testing::write_bytes(p, std::string(3000, 'z') + "not a database"); }},
    {"ShortGarbage", [](auto& p) { testing::write_bytes(p, "hello\n"); }},
    {"OtherTablesOnly",
     [](auto& p) { make_db(p, "CREATE TABLE scores(a); INSERT INTO scores VALUES(1);"); }},
    {"SettingsBesideAnotherTable",
     [](auto& p) { make_db(p, std::string(kGoodSchema) + "CREATE TABLE extra(a);"); }},
    {"SettingsOfAnotherShape",
     [](auto& p) { make_db(p, "CREATE TABLE settings(key TEXT PRIMARY KEY, value);"); }},
    {"IntOutOfRange",
     [](auto& p) {
       // 4294967296 is 2 to the power 32: it fits SQLite's 64-bit integer but not a 32-bit int.
       make_db(p,
               std::string(kGoodSchema) + "INSERT INTO settings VALUES('range','int',4294967296);");
     }},
    {"IntStoredAsText",
     [](auto& p) {
       make_db(p,
               std::string(kGoodSchema) + "INSERT INTO settings VALUES('range','int','eighty');");
     }},
    {"FloatStoredAsText",
     [](auto& p) {
       // The quotes matter: '7.5' looks like a number, but in an untyped column it stays text.
       make_db(p, std::string(kGoodSchema) + "INSERT INTO settings VALUES('Uluck','float','7.5');");
     }},
    {"FloatBeyondFloatRange",
     [](auto& p) {
       // 1e300 is a finite double, yet far above the largest float, about 3.4e38.
       make_db(p, std::string(kGoodSchema) + "INSERT INTO settings VALUES('Uluck','float',1e300);");
     }},
    {"UnknownKind",
     [](auto& p) {
       make_db(p, std::string(kGoodSchema) + "INSERT INTO settings VALUES('uzikilit','bool',1);");
     }},
    {"CorruptPage", make_corrupt_store},
    {"CheckCallsNoFunction", [](auto& p) { make_check_calling_no_function(p, true); }},
    {"EmptyTableWhoseCheckCallsNoFunction",
     [](auto& p) { make_check_calling_no_function(p, false); }},
    {"KeyDiffersFromItsIndex", make_key_index_mismatch},
};

class DamagedStore : public ::testing::TestWithParam<DamageCase> {
 protected:
  testing::TempDir dir_;
  // Built from dir_, so dir_ must be declared first. err_ belongs to the fixture because a store
  // can still report to it while being destroyed.
  std::filesystem::path path_ = dir_ / "progress.db";
  std::ostringstream err_;
};

TEST_P(DamagedStore, IsKeptAsideAndReplacedByAnEmptyStore) {
  GetParam().make(path_);
  // A fatal assertion inside a helper returns only from that helper, so the test has to stop here
  // itself rather than go on with a half-made file.
  if (HasFatalFailure()) return;
  // Read before the store opens the path, since afterwards the path holds the replacement.
  const std::string original = testing::read_bytes(path_);

  auto store = SqliteStore::open(path_, err_);
  std::vector<std::filesystem::path> asides = testing::damaged_asides(dir_.path());
  ASSERT_EQ(asides.size(), 1u) << ::testing::PrintToString(testing::entries(dir_.path()));
  const std::filesystem::path& aside = asides[0];
  EXPECT_EQ(testing::read_bytes(aside), original);
  const std::string warning = err_.str();
  EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
  EXPECT_THAT(warning, HasSubstr(path_.string() + " is damaged"));
  EXPECT_THAT(warning, HasSubstr(aside.string()));

  EXPECT_TRUE(store->persistent());
  EXPECT_TRUE(store->all().empty());
  store->set_int("highscore", 77);
  // Closing the store writes the value out, so the next open reads it from the file and not from
  // memory.
  store.reset();
  EXPECT_EQ(SqliteStore::open(path_, err_)->get_int("highscore"), 77);
  EXPECT_EQ(err_.str(), warning) << "the new store is good";
}

// The case names become part of the test names, so they must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Files, DamagedStore, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DamagedStoreFiles : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  std::filesystem::path path_ = dir_ / "progress.db";
  std::ostringstream err_;
};

TEST_F(DamagedStoreFiles, GarbageKeepsItsWalAndShmUntouched) {
  testing::write_bytes(path_, "this is no database at all");
  testing::write_bytes(sibling_file(path_, "-wal"), "wal bytes");
  testing::write_bytes(sibling_file(path_, "-shm"), "shm bytes");

  SqliteStore::open(path_, err_);
  std::vector<std::filesystem::path> asides = testing::damaged_asides(dir_.path());
  ASSERT_EQ(asides.size(), 1u) << ::testing::PrintToString(testing::entries(dir_.path()));
  const std::filesystem::path& aside = asides[0];
  // The new store uses the original names for its own files, so the old -wal and -shm are looked
  // for beside the aside file.
  EXPECT_EQ(testing::read_bytes(aside), "this is no database at all");
  EXPECT_EQ(testing::read_bytes(sibling_file(aside, "-shm")), "shm bytes");
  EXPECT_EQ(testing::read_bytes(sibling_file(aside, "-wal")), "wal bytes");
  EXPECT_THAT(err_.str(), HasSubstr(aside.string()));
}

TEST_F(DamagedStoreFiles, ForeignDatabaseKeepsTheRowsInItsWal) {
  {
    testing::RawDb other(path_);
    // Left uncheckpointed, so its rows live only in the -wal.
    sqlite3_db_config(other.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    other.exec(
        "PRAGMA journal_mode=WAL; CREATE TABLE saves(name); INSERT INTO saves VALUES('mine');");
  }
  const std::string wal = testing::read_bytes(sibling_file(path_, "-wal"));
  // With an empty -wal the comparison below would prove nothing about the rows.
  ASSERT_FALSE(wal.empty());

  SqliteStore::open(path_, err_);
  std::vector<std::filesystem::path> asides = testing::damaged_asides(dir_.path());
  ASSERT_EQ(asides.size(), 1u) << err_.str();
  const std::filesystem::path& aside = asides[0];
  // Compared before RawDb opens the aside file, because that connection may checkpoint or remove
  // the -wal.
  EXPECT_EQ(testing::read_bytes(sibling_file(aside, "-wal")), wal);
  // Only its presence is checked: the -shm is an index that SQLite can rebuild from the -wal.
  EXPECT_TRUE(std::filesystem::exists(sibling_file(aside, "-shm")));
  // SQLite looks for a -wal under the database's own name, so the row is found only if both were
  // renamed alike.
  testing::RawDb kept(aside);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(kept.get(), "SELECT name FROM saves", -1, &statement, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "mine");
  sqlite3_finalize(statement);
}

TEST_F(DamagedStoreFiles, WalWithoutItsDatabaseIsKeptAside) {
  // SQLite itself would delete a -wal that has no database beside it.
  testing::write_bytes(sibling_file(path_, "-wal"), "orphaned wal bytes");
  auto store = SqliteStore::open(path_, err_);
  EXPECT_THAT(err_.str(), HasSubstr("is damaged"));
  bool kept = false;
  for (const std::string& name : testing::entries(dir_.path())) {
    // The ".damaged-" part tells the kept file from a -wal that the new store may have made at the
    // original path.
    if (name.ends_with("-wal") && name.find(".damaged-") != std::string::npos) {
      kept = testing::read_bytes(dir_ / name) == "orphaned wal bytes";
    }
  }
  EXPECT_TRUE(kept) << ::testing::PrintToString(testing::entries(dir_.path()));
  EXPECT_TRUE(store->persistent());
}

TEST_F(DamagedStoreFiles, SecondDamageNeverOverwritesTheFirst) {
  testing::write_bytes(path_, "first garbage");
  SqliteStore::open(path_, err_);
  // Clears away the replacement store, so that the second garbage stands alone; removing a file
  // that is not there is no error.
  std::filesystem::remove(path_);
  std::filesystem::remove(sibling_file(path_, "-wal"));
  std::filesystem::remove(sibling_file(path_, "-shm"));
  testing::write_bytes(path_, "second garbage");
  // Aside names count in whole seconds, so both opens can fall on the same time and the second
  // must then pick another name.
  SqliteStore::open(path_, err_);

  std::vector<std::string> contents;
  for (const auto& aside : testing::damaged_asides(dir_.path())) {
    contents.push_back(testing::read_bytes(aside));
  }
  // Directory order is unspecified, and sorting makes the comparison independent of it.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

// SQLite treats a file of zero length as a new database, so nothing is set aside or reported.
TEST_F(DamagedStoreFiles, EmptyFileIsANewStore) {
  testing::write_bytes(path_, "");
  auto store = SqliteStore::open(path_, err_);
  store->set_float("Scritical", 50.0f);
  store.reset();
  EXPECT_EQ(SqliteStore::open(path_, err_)->get_float("Scritical"), 50.0f);
  EXPECT_EQ(err_.str(), "");
  EXPECT_TRUE(testing::damaged_asides(dir_.path()).empty());
}

TEST(DamagedAsidePath, NamesTheTimeAndCountsPastTakenNames) {
  testing::TempDir dir;
  std::filesystem::path path = dir / "progress.db";
  // 2024-03-05 07:08:09 UTC
  auto when = std::chrono::system_clock::from_time_t(1709622489);
  // The time in the name is UTC, so the expected text does not depend on the machine's time zone.
  std::filesystem::path first = dir / "progress.db.damaged-20240305-070809";
  EXPECT_EQ(damaged_aside_path(path, when), first);

  testing::write_bytes(first, "taken");
  EXPECT_EQ(damaged_aside_path(path, when), sibling_file(first, "-2"));
  // No "-2" file exists here, only its -shm. The name is still skipped, since a database placed
  // there would find a stranger's -shm beside it.
  testing::write_bytes(sibling_file(first, "-2-shm"), "a -shm alone takes the name too");
  EXPECT_EQ(damaged_aside_path(path, when), sibling_file(first, "-3"));
}

}  // namespace
}  // namespace engine
