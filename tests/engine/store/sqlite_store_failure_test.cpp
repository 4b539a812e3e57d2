// When the file cannot be written or opened, the game goes on: one line on err, and values are
// kept in memory for the run. Tests run as root, where permissions stop nothing, so the failures
// come from a lock held by another connection and from paths that cannot be files.

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/store/sqlite_store.h"
#include "store_test_support.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

long line_count(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

class LockedStore : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = SqliteStore::open(path_, err_, SqliteStoreOptions{std::chrono::milliseconds(20)});
    store_->set_int("totalbeyinSivisi", 100);
    store_->set_int("range", 80);
    // Without this wait the two values could still be queued when a test takes its lock, and the
    // setup itself would fail to write.
    store_->flush();
    ASSERT_EQ(err_.str(), "");
  }

  // The wallet set to 120 and the range removed, in one write, while another connection holds
  // the file; the lock is gone again on return.
  void fail_a_change_and_a_removal() {
    testing::RawDb other(path_);
    other.exec("BEGIN EXCLUSIVE");
    // Together, so the writer cannot take them in two commits and report two failures.
    store_->write_together([&] {
      store_->set_int("totalbeyinSivisi", 120);
      store_->remove("range");
    });
    store_->flush();
    other.exec("ROLLBACK");
  }

  // Destroys the old store before opening the file again, so the values come from the file and not
  // from the memory of the store that failed.
  std::unique_ptr<SqliteStore> reopen() {
    store_.reset();
    return SqliteStore::open(path_, err_);
  }

  testing::TempDir dir_;
  std::filesystem::path path_ = dir_ / "progress.db";
  std::ostringstream err_;
  // Declared last and so destroyed first: its end may still write to the file and report to err_,
  // which both have to exist by then.
  std::unique_ptr<SqliteStore> store_;
};

TEST_F(LockedStore, FailedWritesAreReportedAndHeldForTheRun) {
  testing::RawDb other(path_);
  other.exec("BEGIN EXCLUSIVE");

  store_->set_int("totalbeyinSivisi", 120);
  EXPECT_EQ(store_->get_int("totalbeyinSivisi"), 120) << "read back at once";
  store_->flush();
  EXPECT_EQ(line_count(err_.str()), 1) << err_.str();
  EXPECT_THAT(err_.str(), HasSubstr("\"totalbeyinSivisi\""));
  EXPECT_THAT(err_.str(), HasSubstr("locked"));
  EXPECT_EQ(store_->get_int("totalbeyinSivisi"), 120);
  store_->flush();
  EXPECT_EQ(line_count(err_.str()), 1) << "a failure is reported once";

  store_->remove("range");
  store_->flush();
  EXPECT_EQ(line_count(err_.str()), 2) << err_.str();
  EXPECT_THAT(err_.str(), HasSubstr("\"range\""));
  EXPECT_FALSE(store_->has("range"));

  other.exec("ROLLBACK");
  EXPECT_EQ(SqliteStore::open(dir_ / "progress.db", err_)->get_int("totalbeyinSivisi"), 100)
      << "nothing reached the file";
}

TEST_F(LockedStore, FailedWriteIsRetriedAtTheNextSetEvenIfUnchanged) {
  fail_a_change_and_a_removal();
  const std::string failures = err_.str();
  ASSERT_NE(failures, "");
  store_->set_int("totalbeyinSivisi", 120);
  store_->remove("range");
  store_->flush();
  EXPECT_EQ(err_.str(), failures);

  auto store = reopen();
  EXPECT_EQ(store->get_int("totalbeyinSivisi"), 120);
  EXPECT_FALSE(store->has("range"));
}

// A full disk, or a lock held long, that passes during the run loses nothing: the failed keys go
// again with the next commit, or at the end, with their latest values.
TEST_F(LockedStore, FailedKeysAreTriedAgainWithTheNextCommitAndAtTheEnd) {
  const std::pair<const char*, std::function<void(SqliteStore&)>> cases[] = {
      {"next commit",
       [](SqliteStore& store) {
         store.set_int("highscore", 900);
         store.flush();
       }},
      {"end", [](SqliteStore&) {}},
  };
  for (const auto& [when, after_the_lock] : cases) {
    SCOPED_TRACE(when);
    fail_a_change_and_a_removal();
    const std::string failures = err_.str();
    EXPECT_EQ(line_count(failures), 1) << failures;
    after_the_lock(*store_);
    store_.reset();
    auto store = SqliteStore::open(path_, err_, SqliteStoreOptions{std::chrono::milliseconds(20)});
    EXPECT_EQ(err_.str(), failures) << "no further failure";
    EXPECT_EQ(store->get_int("totalbeyinSivisi"), 120);
    EXPECT_FALSE(store->has("range"));
    store_ = std::move(store);
    store_->set_int("totalbeyinSivisi", 100);
    store_->set_int("range", 80);
    store_->flush();
    err_.str("");
  }
}

// Reported once, whether the writer tried it during the run or only at the end, and however
// often it is tried again meanwhile.
TEST_F(LockedStore, FailureOfTheLastWriteIsReportedOnceByTheEnd) {
  const std::pair<const char*, std::function<void(SqliteStore&)>> cases[] = {
      {"at the end only", [](SqliteStore&) {}},
      {"tried during the run too",
       [](SqliteStore& store) {
         store.flush();
         store.set_int("highscore", 950);
         store.flush();
       }},
  };
  for (const auto& [when, meanwhile] : cases) {
    SCOPED_TRACE(when);
    testing::RawDb other(path_);
    other.exec("BEGIN EXCLUSIVE");
    store_->set_int("highscore", 900);
    meanwhile(*store_);
    store_.reset();
    EXPECT_EQ(line_count(err_.str()), 1) << err_.str();
    EXPECT_THAT(err_.str(), HasSubstr("\"highscore\""));
    other.exec("ROLLBACK");
    err_.str("");
    store_ = SqliteStore::open(path_, err_, SqliteStoreOptions{std::chrono::milliseconds(20)});
  }
}

struct UnopenableCase {
  // Also becomes the test's name suffix, so it has to be unique and made of letters and digits.
  const char* name;
  // Makes the obstacle in `dir` and returns the store path that cannot be opened.
  std::filesystem::path (*make)(const std::filesystem::path& dir);
};

void PrintTo(const UnopenableCase& c, std::ostream* os) {
  *os << c.name;
}

const UnopenableCase kUnopenable[] = {
    {"PathIsAFolder",
     [](const std::filesystem::path& dir) {
       std::filesystem::create_directory(dir / "progress.db");
       return dir / "progress.db";
     }},
    {"FolderIsAFile",
     [](const std::filesystem::path& dir) {
       // The parent of the store path is a regular file, so the folder cannot be made and the file
       // cannot be opened.
       testing::write_bytes(dir / "zombierun", "a file where the folder should be");
       return dir / "zombierun" / "progress.db";
     }},
};

class UnopenableStore : public ::testing::TestWithParam<UnopenableCase> {};

TEST_P(UnopenableStore, KeepsValuesInMemoryAfterOneLine) {
  testing::TempDir dir;
  std::filesystem::path path = GetParam().make(dir.path());
  // Listed after the obstacle is made, so the obstacle counts as present and anything open() adds,
  // moves or deletes shows as a difference.
  const std::vector<std::string> before = testing::entries(dir.path());
  std::ostringstream err;
  const int threads = testing::thread_count();

  auto store = SqliteStore::open(path, err);
  EXPECT_FALSE(store->persistent());
  EXPECT_EQ(testing::thread_count(), threads) << "no writer thread";
  EXPECT_EQ(line_count(err.str()), 1) << err.str();
  EXPECT_THAT(err.str(), HasSubstr(path.string()));

  store->set_int("highscore", 5);
  store->set_float("Uluck", 40.0f);
  store->remove("Uluck");
  store->flush();
  EXPECT_EQ(store->get_int("highscore"), 5);
  EXPECT_FALSE(store->has("Uluck"));
  EXPECT_EQ(line_count(err.str()), 1) << "writes in memory are not failures";
  EXPECT_EQ(testing::entries(dir.path()), before) << "nothing is created, moved or deleted";
}

INSTANTIATE_TEST_SUITE_P(Paths, UnopenableStore, ::testing::ValuesIn(kUnopenable),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
