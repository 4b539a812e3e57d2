// Rows one by one: a known key stored as the other kind is read as its own when that is exact,
// and a row that holds no usable value costs only itself, never the rest of the progress.

#include <cmath>
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/sqlite_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

constexpr KeyKind kKinds[] = {{"totalbeyinSivisi", false}, {"Ucritical", true}};

constexpr const char* kSchema =
    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK(kind IN ('int', 'float')), value);";

long line_count(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

class StoreRows : public ::testing::Test {
 protected:
  void make(const std::string& rows) {
    testing::RawDb(path_).exec(std::string(kSchema) + "INSERT INTO settings VALUES " + rows + ";");
  }
  std::unique_ptr<SqliteStore> open() {
    SqliteStoreOptions options;
    options.known_kinds = kKinds;
    return SqliteStore::open(path_, err_, options);
  }
  // The kind column of `key`'s row in the file.
  std::string kind_in_file(const char* key) {
    testing::RawDb db(path_);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db.get(), "SELECT kind FROM settings WHERE key = ?1", -1, &statement,
                       nullptr);
    sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
    std::string kind;
    if (sqlite3_step(statement) == SQLITE_ROW)
      kind = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return kind;
  }

  testing::TempDir dir_;
  std::filesystem::path path_ = dir_ / "progress.db";
  std::ostringstream err_;
};

struct ExactCase {
  const char* row;
  const char* key;
  StoredValue read;
};

// A wallet of 5000 once became 70 after a run: read as 0 for being a float, then written over.
TEST_F(StoreRows, AKnownKeyOfTheOtherKindIsReadAsItsOwnWhenExact) {
  const ExactCase cases[] = {
      {"('totalbeyinSivisi', 'float', 5000.0)", "totalbeyinSivisi", {"", false, 5000, 0}},
      {"('totalbeyinSivisi', 'int', 5000.0)", "totalbeyinSivisi", {"", false, 5000, 0}},
      {"('totalbeyinSivisi', 'float', -2147483648.0)",
       "totalbeyinSivisi",
       {"", false, -2147483647 - 1, 0}},
      {"('Ucritical', 'int', 5)", "Ucritical", {"", true, 0, 5.0f}},
      {"('Ucritical', 'int', 16777216)", "Ucritical", {"", true, 0, 16777216.0f}},
      {"('Ucritical', 'float', 12)", "Ucritical", {"", true, 0, 12.0f}},
  };
  for (const ExactCase& c : cases) {
    SCOPED_TRACE(c.row);
    testing::TempDir dir;
    path_ = dir / "progress.db";
    err_.str("");
    make(std::string(c.row) + ", ('highscore', 'int', 568)");
    {
      auto store = open();
      ASSERT_EQ(store->all().size(), 2u);
      const StoredValue value = store->all()[store->all()[0].key == c.key ? 0 : 1];
      EXPECT_TRUE(same_stored_value(value, c.read)) << value.i << " " << value.f;
      EXPECT_EQ(store->get_int("highscore"), 568);
      EXPECT_EQ(line_count(err_.str()), 1) << err_.str();
      EXPECT_THAT(err_.str(), HasSubstr(std::string("\"") + c.key + "\""));
      EXPECT_THAT(err_.str(), Not(HasSubstr("damaged")));
    }
    EXPECT_TRUE(testing::damaged_asides(dir.path()).empty());
    EXPECT_EQ(kind_in_file(c.key), c.read.is_float ? "float" : "int") << "written back as its own";
    const std::string warned = err_.str();
    open();
    EXPECT_EQ(err_.str(), warned) << "warned once, not at every start";
  }
}

TEST_F(StoreRows, AnUnknownKeyIsReadAsItsRowsKind) {
  make("('custom', 'float', 5), ('other', 'int', 3)");
  auto store = open();
  EXPECT_EQ(store->get_float("custom"), 5.0f);
  EXPECT_EQ(store->get_int("other"), 3);
  EXPECT_THAT(err_.str(), HasSubstr("\"custom\""));
}

// Text, a blob, a number that does not fit its 32-bit type, or one that cannot be converted
// exactly: the file goes aside as it was, and every other row comes along into the new store.
TEST_F(StoreRows, BadRowsAreDroppedAndTheRestCarriedOver) {
  make(
      "('highscore', 'int', 568), ('range', 'int', 'eighty'), ('Uluck', 'float', 7.5), "
      "('damage', 'int', 4294967296), ('magazine', 'int', x'00ff'), "
      "('totalbeyinSivisi', 'float', 5000.5), ('Ucritical', 'int', 16777217), "
      "('Scritical', 'float', 1e300), ('uzikilit', 'int', NULL), ('Srange', 'int', 60)");
  const std::string original = testing::read_bytes(path_);
  {
    auto store = open();
    EXPECT_EQ(line_count(err_.str()), 1) << err_.str();
    for (const char* key : {"range", "damage", "magazine", "totalbeyinSivisi", "Ucritical",
                            "Scritical", "uzikilit"}) {
      EXPECT_THAT(err_.str(), HasSubstr(std::string("\"") + key + "\""));
      EXPECT_FALSE(store->has(key)) << key;
    }
    EXPECT_THAT(err_.str(), HasSubstr("is damaged"));
    EXPECT_THAT(err_.str(), Not(HasSubstr("\"highscore\"")));
    EXPECT_TRUE(store->persistent());
    EXPECT_EQ(store->get_int("highscore"), 568);
    EXPECT_EQ(store->get_float("Uluck"), 7.5f);
    EXPECT_EQ(store->get_int("Srange"), 60);
  }
  const auto asides = testing::damaged_asides(dir_.path());
  ASSERT_EQ(asides.size(), 1u);
  EXPECT_EQ(testing::read_bytes(asides[0]), original);

  const std::string warned = err_.str();
  auto reopened = open();
  EXPECT_EQ(err_.str(), warned) << "the new store is good";
  EXPECT_EQ(reopened->all().size(), 3u);
  EXPECT_EQ(reopened->get_int("highscore"), 568);
  EXPECT_EQ(reopened->get_float("Uluck"), 7.5f);
  EXPECT_EQ(reopened->get_int("Srange"), 60);
}

}  // namespace
}  // namespace engine
