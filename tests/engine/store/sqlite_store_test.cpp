// The SQLite store's own promises: a durable write per change and no SQL for an unchanged
// value, reads from the copy loaded at open, and a file other tools can read. Writes happen on the
// store's writer thread: a test that looks at the file flushes first, or waits for the file.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/store/sqlite_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

class SqliteStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStore> open() { return SqliteStore::open(path_, err_); }

  testing::TempDir dir_;
  std::filesystem::path path_ = dir_ / "progress.db";
  std::ostringstream err_;
};

// Output of a shell command, as a player poking at the file with the sqlite3 tool would see it.
std::string run(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "popen failed";
  std::array<char, 256> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
  if (pclose(pipe) != 0) output += "(exit status not 0)";
  return output;
}

struct WriteCase {
  const char* name;
  std::function<void(SettingsStore&)> before;  // done, then the game restarts
  std::function<void(SettingsStore&)> change;
  bool writes;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
  *os << c.name;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

const WriteCase kWriteCases[] = {
    {"SameInt", [](auto& s) { s.set_int("k", 80); }, [](auto& s) { s.set_int("k", 80); }, false},
    {"SameFloat", [](auto& s) { s.set_float("k", 7.000001f); },
     [](auto& s) { s.set_float("k", 7.000001f); }, false},
    {"SameNaN", [](auto& s) { s.set_float("k", kNaN); }, [](auto& s) { s.set_float("k", kNaN); },
     false},
    {"MissingRemoved", [](auto&) {}, [](auto& s) { s.remove("k"); }, false},
    {"OtherInt", [](auto& s) { s.set_int("k", 80); }, [](auto& s) { s.set_int("k", 90); }, true},
    {"MinusZero", [](auto& s) { s.set_float("k", 0.0f); }, [](auto& s) { s.set_float("k", -0.0f); },
     true},
    {"IntOverFloatOfSameBits", [](auto& s) { s.set_float("k", 0.0f); },
     [](auto& s) { s.set_int("k", 0); }, true},
    {"Removed", [](auto& s) { s.set_int("k", 80); }, [](auto& s) { s.remove("k"); }, true},
};

class StoreWrites : public SqliteStoreTest, public ::testing::WithParamInterface<WriteCase> {};

// SQLite skips rewriting identical rows on its own, so an unchanged value is caught by a marker
// that another connection puts in the file: only SQL run by the store can replace it.
TEST_P(StoreWrites, OnlyAChangeRunsSql) {
  constexpr std::int32_t kMarker = -12345;
  GetParam().before(*open());
  auto store = open();
  testing::RawDb(path_).exec("INSERT OR REPLACE INTO settings VALUES('k', 'int', " +
                             std::to_string(kMarker) + ")");
  GetParam().change(*store);
  store.reset();
  store = open();
  bool marker_left = store->has("k") && store->get_int("k") == kMarker;
  EXPECT_EQ(marker_left, !GetParam().writes);
  EXPECT_EQ(err_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Changes, StoreWrites, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoreTest, ReadsComeFromTheCopyLoadedAtOpen) {
  auto store = open();
  store->set_int("totalbeyinSivisi", 50);
  store->flush();
  testing::RawDb other(path_);
  other.exec("UPDATE settings SET value = 70 WHERE key = 'totalbeyinSivisi'");
  EXPECT_EQ(store->get_int("totalbeyinSivisi"), 50);
  store.reset();
  EXPECT_EQ(open()->get_int("totalbeyinSivisi"), 70);
}

// The value of `key` in the file as another reader sees it, or nullopt while it is not there.
std::optional<std::int32_t> int_in_file(const std::filesystem::path& path, const char* key) {
  sqlite3* db = nullptr;
  std::optional<std::int32_t> found;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &statement,
                           nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(statement) == SQLITE_ROW) found = sqlite3_column_int(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return found;
}

// The game is killed while it runs, with no flush, destructor or close: what the writer thread had
// committed by then is there. The wait is for the file, never for a time.
TEST_F(SqliteStoreTest, WriteSurvivesAKilledProcess) {
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    std::ostringstream err;
    auto store = SqliteStore::open(path_, err);
    store->set_float("shotgunluck", 45.0f);
    store->set_int("highscore", 4321);
    store->remove("highscore");
    store->set_int("highscore", 4322);
    for (;;) pause();  // running, until killed
  }
  bool written = false;
  for (int i = 0; i < 2000 && !written; ++i) {  // 10 s at most
    written = int_in_file(path_, "highscore") == 4322;
    if (!written) usleep(5000);
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(written) << "the value never reached the file";
  auto store = open();
  EXPECT_EQ(store->get_int("highscore"), 4322);
  EXPECT_EQ(store->get_float("shotgunluck"), 45.0f) << "written before the last value";
  EXPECT_EQ(err_.str(), "");
}

TEST_F(SqliteStoreTest, Sqlite3ToolReadsTheValuesOfARunningGame) {
  auto store = open();
  store->set_int("highscore", 1234);
  store->set_float("tabancacritical", 7.000001f);
  store->flush();
  const std::string tool = "sqlite3 -readonly '" + path_.string() + "' ";

  EXPECT_EQ(run(tool + "'PRAGMA journal_mode'"), "wal\n");
  EXPECT_EQ(
      run(tool + "\"SELECT kind, typeof(value), value FROM settings WHERE key = 'highscore'\""),
      "int|integer|1234\n");
  std::string line = run(
      tool + "\"SELECT kind, typeof(value), value FROM settings WHERE key = 'tabancacritical'\"");
  const std::string prefix = "float|real|";
  ASSERT_EQ(line.substr(0, prefix.size()), prefix) << line;
  EXPECT_EQ(static_cast<float>(std::stod(line.substr(prefix.size()))), 7.000001f) << line;
}

}  // namespace
}  // namespace engine
