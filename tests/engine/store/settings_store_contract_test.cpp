// What every settings store promises, checked on the in-memory store and on the SQLite store,
// the latter also after a restart (closed and opened again) between writing and reading.

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

// The two SQLite kinds open the same sort of store and differ only in restart(), which does
// something for kSqliteRestarted alone.
enum class Kind { kMemory, kSqlite, kSqliteRestarted };

class SettingsStoreContract : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    if (GetParam() == Kind::kMemory) {
      store_ = std::make_unique<MemoryStore>();
    } else {
      // Warnings go to err_, which TearDown reads.
      store_ = SqliteStore::open(dir_ / "progress.db", err_);
    }
  }
  // Runs after every test of the suite, so no write, read or reopening in them may print a
  // warning.
  void TearDown() override { EXPECT_EQ(err_.str(), ""); }

  SettingsStore& store() { return *store_; }

  // Stands for the game quitting and starting again, where that means anything.
  void restart() {
    // The memory store would lose its values here, and plain kSqlite goes on with the open store,
    // so that reads before any closing are tested as well.
    if (GetParam() != Kind::kSqliteRestarted) return;
    // Closes the old store first. Assignment alone would open the file a second time while the old
    // store still held it, since the right-hand side is evaluated before the old object is
    // destroyed.
    store_.reset();
    store_ = SqliteStore::open(dir_ / "progress.db", err_);
  }

 private:
  // The order matters: members are destroyed last to first, so the store goes before the stream it
  // was given and before the directory its file is in.
  testing::TempDir dir_;
  std::ostringstream err_;
  std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsStoreContract, MissingKeyReadsZero) {
  // Another key is written so that the missing one is looked up in a store that is not empty. Its
  // name also differs from "Range" by case alone.
  store().set_int("range", 80);
  restart();
  EXPECT_FALSE(store().has("magazine"));
  EXPECT_EQ(store().get_int("magazine"), 0);
  EXPECT_EQ(store().get_float("magazine"), 0.0f);
  EXPECT_FALSE(store().has("Range")) << "keys are case-sensitive";
  EXPECT_EQ(store().get_int("Range"), 0);
}

TEST_P(SettingsStoreContract, IntsRoundTripExactly) {
  const std::int32_t values[] = {0,
                                 1,
                                 -1,
                                 75,
                                 std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};
  // Every round writes the same key, so this tests replacing a value as well as storing one, with
  // the limits of 32 bits among them.
  for (std::int32_t value : values) {
    store().set_int("highscore", value);
    restart();
    EXPECT_TRUE(store().has("highscore"));
    EXPECT_EQ(store().get_int("highscore"), value);
  }
}

TEST_P(SettingsStoreContract, FloatsRoundTripBitExactly) {
  // Holds values that a detour through decimal text or a narrower range could change: one just
  // above 7, negative zero, the smallest denormal, both finite extremes and both infinities.
  const float values[] = {7.000001f,
                          7.0f,
                          0.1f,
                          -0.0f,
                          std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::lowest(),
                          std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  for (float value : values) {
    store().set_float("tabancacritical", value);
    restart();
    // Bits are compared because -0.0f == 0.0f is true, so a lost sign would slip through an
    // ordinary comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store().get_float("tabancacritical")),
              std::bit_cast<std::uint32_t>(value))
        << value;
  }
  // Checked apart from the others, since a NaN need only come back as some NaN and not with the
  // same bits.
  store().set_float("Uluck", std::numeric_limits<float>::quiet_NaN());
  restart();
  EXPECT_TRUE(std::isnan(store().get_float("Uluck")));
}

TEST_P(SettingsStoreContract, AKeyHoldsOneTypeAndReadsZeroAsTheOther) {
  store().set_int("damage", 30);
  store().set_float("Scritical", 50.0f);
  restart();
  // There is no conversion between the types: the int 30 read as a float gives 0 and not 30.
  EXPECT_EQ(store().get_float("damage"), 0.0f);
  EXPECT_EQ(store().get_int("Scritical"), 0);

  store().set_float("damage", 2.5f);  // the new type replaces the old one
  restart();
  EXPECT_EQ(store().get_int("damage"), 0);
  EXPECT_EQ(store().get_float("damage"), 2.5f);
}

TEST_P(SettingsStoreContract, RemovedKeyReadsZeroAndStaysRemoved) {
  store().set_int("uzikilit", 1);
  store().set_float("shotgunluck", 40.0f);
  store().set_int("highscore", 900);
  // The first restart puts the values in the file before they are removed, and the second shows
  // that the removal reached the file too.
  restart();
  store().remove("uzikilit");
  store().remove("shotgunluck");
  store().remove("ilkziplamaa");  // never written: nothing to do
  restart();
  EXPECT_FALSE(store().has("uzikilit"));
  EXPECT_EQ(store().get_int("uzikilit"), 0);
  EXPECT_FALSE(store().has("shotgunluck"));
  EXPECT_EQ(store().get_float("shotgunluck"), 0.0f);
  // A neighbour that was not removed keeps its value.
  EXPECT_EQ(store().get_int("highscore"), 900);
}

TEST_P(SettingsStoreContract, AllListsEveryKeySortedWithItsType) {
  // Keys that would break SQL built from strings, and non-ASCII ones, are plain keys.
  store().set_int("range", 90);
  store().set_float("Ucritical", 10.0f);
  store().set_int("it's'; DROP TABLE settings; --", 3);
  store().set_int("kayýtsil", 4);
  // The empty string is a key like any other, and it sorts first.
  store().set_int("", 5);
  restart();
  // The order is by character code and not alphabetical: the capital U comes before all the
  // lowercase letters, which gives "", Ucritical, it's, kay, range.
  std::vector<StoredValue> all = store().all();
  ASSERT_EQ(all.size(), 5u);
  EXPECT_EQ(all[0].key, "");
  EXPECT_EQ(all[1].key, "Ucritical");
  EXPECT_TRUE(all[1].is_float);
  EXPECT_EQ(all[1].f, 10.0f);
  EXPECT_EQ(all[2].key, "it's'; DROP TABLE settings; --");
  EXPECT_EQ(all[2].i, 3);
  EXPECT_EQ(all[3].key, "kayýtsil");
  EXPECT_EQ(all[4].key, "range");
  EXPECT_FALSE(all[4].is_float);
  EXPECT_EQ(all[4].i, 90);
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreContract,
                         ::testing::Values(Kind::kMemory, Kind::kSqlite, Kind::kSqliteRestarted),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           // Each name becomes part of a test's name, so it must be unique and
                           // made of letters, digits or underscores. The return after the switch
                           // serves a value outside the enum.
                           switch (info.param) {
                             case Kind::kMemory:
                               return "Memory";
                             case Kind::kSqlite:
                               return "Sqlite";
                             case Kind::kSqliteRestarted:
                               return "SqliteRestarted";
                           }
                           return "Unknown";
                         });

}  // namespace
}  // namespace engine
