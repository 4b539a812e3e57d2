// One process at a time per store: the lock refuses a second holder and is gone with the first,
// however it ended.

#include "engine/store/store_lock.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "store_test_support.h"

namespace engine {
namespace {

using Outcome = StoreLock::Outcome;

// The store's folder "data" doesn't exist when a test starts, so each test either leaves it to
// take() to make or sets up something in its place. dir_ is declared before store_ because store_
// is built from it.
class StoreLockTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  std::filesystem::path store_ = dir_ / "data" / "progress.db";
};

TEST_F(StoreLockTest, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  {
    StoreLock first = StoreLock::take(store_);
    ASSERT_EQ(first.outcome(), Outcome::kHeld) << first.reason();
    // The refused StoreLock is a temporary that dies at the end of this line. The next refusal
    // therefore also shows that destroying a refused lock doesn't free the holder's.
    EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kTaken);
    // Both objects end with this block, moved before first, and the take() after it shows that the
    // lock is free once they are gone.
    StoreLock moved = std::move(first);
    EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kTaken) << "a move keeps the lock";
  }
  EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kHeld);
}

TEST_F(StoreLockTest, MakesOnlyTheFolderAndTheLockFile) {
  StoreLock lock = StoreLock::take(store_);
  ASSERT_EQ(lock.outcome(), Outcome::kHeld);
  EXPECT_EQ(testing::entries(dir_ / "data"), std::vector<std::string>{"progress.db.lock"});
  StoreLock refused = StoreLock::take(store_);
  EXPECT_EQ(testing::entries(dir_ / "data"), std::vector<std::string>{"progress.db.lock"});
  EXPECT_EQ(testing::read_bytes(store_lock_path(store_)), "");
}

// The child takes the lock and reports over a pipe, so the parent tests for kTaken only once the
// child has finished trying.
TEST_F(StoreLockTest, KilledHolderLeavesTheStoreFree) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    StoreLock lock = StoreLock::take(store_);
    const char held = lock.outcome() == Outcome::kHeld ? 'y' : 'n';
    if (write(ready[1], &held, 1) != 1) _exit(3);
    for (;;) pause();  // until killed
  }
  // With the parent's write end closed, a child that dies without answering makes read() return 0
  // instead of blocking forever.
  close(ready[1]);
  char held = 0;
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kTaken);

  kill(child, SIGKILL);
  int status = 0;
  // kill() may return before the child is gone. Waiting for its end ensures that the system has
  // closed its files before the lock is tried again.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kHeld);
}

TEST_F(StoreLockTest, FolderThatCannotBeMadeIsNoLock) {
  // A plain file in the folder's place stops even root from making the folder, which permission
  // bits would not.
  testing::write_bytes(dir_ / "data", "a file where the folder should be");
  StoreLock lock = StoreLock::take(store_);
  EXPECT_EQ(lock.outcome(), Outcome::kUnlockable);
  EXPECT_FALSE(lock.reason().empty());
  EXPECT_EQ(testing::read_bytes(dir_ / "data"), "a file where the folder should be");
}

TEST_F(StoreLockTest, AStoreReachedThroughALinkSharesTheLockOfTheFileItOpens) {
  const std::filesystem::path other = dir_ / "other" / "progress.db";
  std::filesystem::create_directories(other.parent_path());
  testing::write_bytes(other, "");
  std::filesystem::create_directories(store_.parent_path());
  std::filesystem::create_symlink(other, store_);
  const StoreLock held = StoreLock::take(other);
  ASSERT_EQ(held.outcome(), Outcome::kHeld);
  EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kTaken);
  EXPECT_EQ(testing::entries(store_.parent_path()), std::vector<std::string>{"progress.db"})
      << "no lock of its own beside the link";
}

TEST_F(StoreLockTest, ADanglingLinkIsLockedWhereItsStoreWillBeMade) {
  // Neither "elsewhere" nor "deeper" exists, so take() has to follow the link and make the
  // target's folders to put the lock file there.
  const std::filesystem::path target = dir_ / "elsewhere" / "deeper" / "progress.db";
  std::filesystem::create_directories(store_.parent_path());
  std::filesystem::create_symlink(target, store_);
  const StoreLock held = StoreLock::take(store_);
  ASSERT_EQ(held.outcome(), Outcome::kHeld) << held.reason();
  EXPECT_TRUE(std::filesystem::exists(store_lock_path(target)));
  EXPECT_EQ(StoreLock::take(target).outcome(), Outcome::kTaken);
}

// What take() says to a user without root's powers (the tests run as root, which any lock file
// lets in): the answer of a child that has become "nobody".
Outcome outcome_as_nobody(const std::filesystem::path& store) {
  int answer[2];
  if (pipe(answer) != 0) return Outcome::kHeld;
  const pid_t child = fork();
  if (child == 0) {
    // The group is changed first, since after setuid() the process no longer has the right to
    // change it. On failure the child exits without answering, and the parent's
    // EXPECT_TRUE(answered) fails.
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(3);
    const char outcome = static_cast<char>(StoreLock::take(store).outcome());
    _exit(write(answer[1], &outcome, 1) == 1 ? 0 : 3);
  }
  close(answer[1]);
  char outcome = -1;
  const bool answered = read(answer[0], &outcome, 1) == 1;
  close(answer[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(answered);
  return static_cast<Outcome>(outcome);
}

struct UnlockableCase {
  const char* name;
  bool lock_is_a_folder;
  mode_t lock_mode;  // of a lock file made beforehand, when not 0777
  mode_t folder_mode;
  Outcome outcome;
};

// A lock that cannot be had where the store could be written refuses the store; only where the
// store cannot be written either does the game go on without it.
TEST_F(StoreLockTest, ALockThatCannotBeHadRefusesAWritableStore) {
  // A folder of mode 0777 could take a store, so a lock that cannot be opened gives kBroken; with
  // 0555 the same lock file gives kUnlockable. Mode 0444 still gives kHeld, so being able to read
  // the lock file is enough.
  const UnlockableCase cases[] = {
      {"the lock file is a folder", true, 0777, 0777, Outcome::kBroken},
      {"the lock file cannot be opened", false, 0000, 0777, Outcome::kBroken},
      {"the lock file can only be read", false, 0444, 0777, Outcome::kHeld},
      {"the folder cannot be written", false, 0777, 0555, Outcome::kUnlockable},
      {"the folder cannot be written, nor the lock opened", false, 0000, 0555,
       Outcome::kUnlockable},
  };
  // "nobody" must be able to pass through the temporary directory to reach the case folders, or
  // every case would fail for that reason instead of its own.
  ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);
  for (const UnlockableCase& c : cases) {
    const std::filesystem::path folder = dir_ / c.name;
    std::filesystem::create_directory(folder);
    const std::filesystem::path store = folder / "progress.db";
    if (c.lock_is_a_folder) std::filesystem::create_directory(store_lock_path(store));
    if (c.lock_mode != 0777) {
      testing::write_bytes(store_lock_path(store), "");
      ASSERT_EQ(chmod(store_lock_path(store).c_str(), c.lock_mode), 0);
    }
    // chmod() sets the mode exactly, whereas create_directory() is subject to the umask, which
    // could take away the write permission that the 0777 cases need.
    ASSERT_EQ(chmod(folder.c_str(), c.folder_mode), 0);
    EXPECT_EQ(outcome_as_nobody(store), c.outcome) << c.name;
    if (c.outcome != Outcome::kHeld) {
      const StoreLock refused = StoreLock::take(store);
      // Only a folder in the lock file's place also stops root; the other refusals rest on
      // permission bits, so their outcome as root isn't checked.
      if (c.lock_is_a_folder) {
        EXPECT_EQ(refused.outcome(), c.outcome) << c.name << ", as root";
        EXPECT_FALSE(refused.reason().empty()) << c.name;
      }
    }
    EXPECT_FALSE(std::filesystem::exists(store)) << c.name;
  }
}

}  // namespace
}  // namespace engine
