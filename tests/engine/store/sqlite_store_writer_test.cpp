// Changes are written by the store's own thread: flush() waits for them, several changes of one
// key leave its last value, and the store's end writes whatever is still queued.

#include <chrono>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/store/sqlite_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

// Every open() uses the same path and the same err_, so a second store sees what the first one
// wrote, and one check of err_ covers both.
class StoreWriterTest : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteStore> open() { return SqliteStore::open(path_, err_); }

  testing::TempDir dir_;
  std::filesystem::path path_ = dir_ / "progress.db";
  std::ostringstream err_;
};

TEST_F(StoreWriterTest, FlushedValuesAreInTheFileWhileTheGameRuns) {
  auto store = open();
  store->set_int("highscore", 568);
  store->set_float("Uluck", 7.5f);
  store->set_int("uzikilit", 1);
  store->remove("uzikilit");
  // The second store loads its values when it opens, so they have to be in the file by now.
  store->flush();

  auto other = open();  // a second reader of the same file, the first store still open
  EXPECT_EQ(other->get_int("highscore"), 568);
  EXPECT_EQ(other->get_float("Uluck"), 7.5f);
  EXPECT_FALSE(other->has("uzikilit"));
  EXPECT_EQ(err_.str(), "");
}

// One row of changes and the values they must leave. The check runs on the store that made the
// changes and on one opened afterwards, so it may only ask for what holds in memory and in the
// file alike.
struct BurstCase {
  const char* name;
  std::function<void(SettingsStore&)> burst;  // changes made without waiting in between
  std::function<void(const SettingsStore&)> check;
};

void PrintTo(const BurstCase& c, std::ostream* os) {
  *os << c.name;
}

const BurstCase kBursts[] = {
    {"ManyValuesOfOneKey",
     [](SettingsStore& s) {
       // The values between may be written or skipped; only the last one, 500, is required.
       for (int i = 1; i <= 500; ++i) s.set_int("totalbeyinSivisi", i);
     },
     [](const SettingsStore& s) { EXPECT_EQ(s.get_int("totalbeyinSivisi"), 500); }},
    {"TypeChanges",
     [](SettingsStore& s) {
       s.set_int("damage", 25);
       // A key holds one value of one type: the float replaces the int, and get_int then gives 0
       // and not 25 or 2.
       s.set_float("damage", 2.5f);
     },
     [](const SettingsStore& s) {
       EXPECT_EQ(s.get_float("damage"), 2.5f);
       EXPECT_EQ(s.get_int("damage"), 0);
     }},
    {"SetThenRemoved",
     [](SettingsStore& s) {
       s.set_int("uzikilit", 1);
       s.remove("uzikilit");
     },
     [](const SettingsStore& s) { EXPECT_FALSE(s.has("uzikilit")); }},
    {"RemovedThenSet",
     [](SettingsStore& s) {
       s.set_int("uzikilit", 1);
       // Puts a row with 1 in the file first, so the remove and the set that follow are queued
       // against an existing row. Ending with no row or with 1 would mean they were dropped or
       // swapped.
       s.flush();
       s.remove("uzikilit");
       s.set_int("uzikilit", 2);
     },
     [](const SettingsStore& s) { EXPECT_EQ(s.get_int("uzikilit"), 2); }},
    {"BackToTheValueInTheFile",
     [](SettingsStore& s) {
       s.set_int("range", 75);
       // The file now has 75. If the last set were skipped for matching the file, the queued 80
       // would still be written and win.
       s.flush();
       s.set_int("range", 80);
       s.set_int("range", 75);
     },
     [](const SettingsStore& s) { EXPECT_EQ(s.get_int("range"), 75); }},
    {"ManyKeysAtOnce",
     [](SettingsStore& s) {
       for (int i = 0; i < 200; ++i) s.set_int("key " + std::to_string(i), i);
     },
     [](const SettingsStore& s) {
       // The size is checked first, so a key too many fails as well as one lost.
       ASSERT_EQ(s.all().size(), 200u);
       for (int i = 0; i < 200; ++i) EXPECT_EQ(s.get_int("key " + std::to_string(i)), i);
     }},
};

// Takes WithParamInterface because StoreWriterTest already derives from Test; TestWithParam would
// bring in a second Test base.
class StoreBursts : public StoreWriterTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(StoreBursts, TheFileKeepsTheLastValues) {
  auto store = open();
  GetParam().burst(*store);
  GetParam().check(*store);  // the game reads its changes at once
  store->flush();
  // Opened while the first store is still alive, so the values come from what flush() wrote and
  // not from the store's end.
  GetParam().check(*open());
  EXPECT_EQ(err_.str(), "");
}

TEST_P(StoreBursts, TheStoresEndWritesWhatIsQueued) {
  // The temporary store dies at the end of this statement. Its destructor has to wait for the
  // queue, or the store opened on the next line could load older values.
  GetParam().burst(*open());  // destroyed at once, with nothing flushed
  GetParam().check(*open());
  EXPECT_EQ(err_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Changes, StoreBursts, ::testing::ValuesIn(kBursts),
                         [](const auto& info) { return std::string(info.param.name); });

// What another process (or a kill -9 now) would find in the file under `key`.
std::optional<std::int64_t> stored_int(const std::filesystem::path& path, const char* key) {
  testing::RawDb db(path);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db.get(), "SELECT value FROM settings WHERE key = ?1", -1, &statement,
                     nullptr);
  sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
  std::optional<std::int64_t> value;
  if (sqlite3_step(statement) == SQLITE_ROW) value = sqlite3_column_int64(statement, 0);
  sqlite3_finalize(statement);
  return value;
}

TEST_F(StoreWriterTest, WritesMadeTogetherReachTheFileInOneTransaction) {
  auto store = open();
  store->set_int("totalbeyinSivisi", 500);
  store->flush();
  store->write_together([&] {
    store->set_int("range", 80);
    // Far longer than the writer takes to commit a lone change.
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    EXPECT_EQ(stored_int(path_, "range"), std::nullopt) << "the level went without the wallet";
    store->set_int("totalbeyinSivisi", 480);
  });
  store->flush();
  EXPECT_EQ(stored_int(path_, "range"), 80);
  EXPECT_EQ(stored_int(path_, "totalbeyinSivisi"), 480);
  EXPECT_EQ(err_.str(), "");
}

TEST_F(StoreWriterTest, AWritingStoreHasOneThreadOfItsOwn) {
  // Counted before the store opens, so the check does not depend on how many threads the test
  // program already has.
  const int threads = testing::thread_count();
  auto store = open();
  ASSERT_TRUE(store->persistent());
  EXPECT_EQ(testing::thread_count(), threads + 1);
  store->flush();  // nothing queued: returns at once
  EXPECT_EQ(err_.str(), "");
}

}  // namespace
}  // namespace engine
