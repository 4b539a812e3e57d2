// One process at a time per store: the lock refuses a second holder and is gone with the first,
// however it ended.

#include "engine/store/store_lock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "store_test_support.h"

namespace engine {
namespace {

using Outcome = StoreLock::Outcome;

class StoreLockTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  // The "data" folder does not exist yet, so take() has to make it before it can make the lock
  // file.
  std::filesystem::path store_ = dir_ / "data" / "progress.db";
};

TEST_F(StoreLockTest, SecondHolderIsRefusedUntilTheFirstLetsGo) {
  {
    StoreLock first = StoreLock::take(store_);
    ASSERT_EQ(first.outcome(), Outcome::kHeld) << first.reason();
    // The refused lock is destroyed at once, and that must not free the first one, as the next
    // check shows. Both come from one process, so the lock has to work within a process too.
    EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kTaken);
    StoreLock moved = std::move(first);
    EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kTaken) << "a move keeps the lock";
  }
  EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kHeld);
}

TEST_F(StoreLockTest, MakesOnlyTheFolderAndTheLockFile) {
  StoreLock lock = StoreLock::take(store_);
  ASSERT_EQ(lock.outcome(), Outcome::kHeld);
  EXPECT_EQ(testing::entries(dir_ / "data"), std::vector<std::string>{"progress.db.lock"});
  // Kept alive while the folder is listed again, so a refused attempt is shown to leave no file of
  // its own.
  StoreLock refused = StoreLock::take(store_);
  EXPECT_EQ(testing::entries(dir_ / "data"), std::vector<std::string>{"progress.db.lock"});
  EXPECT_EQ(testing::read_bytes(store_lock_path(store_)), "");
}

TEST_F(StoreLockTest, KilledHolderLeavesTheStoreFree) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    StoreLock lock = StoreLock::take(store_);
    const char held = lock.outcome() == Outcome::kHeld ? 'y' : 'n';
    // Leaves by _exit so the child does not run the exit handlers it inherited from the test
    // program.
    if (write(ready[1], &held, 1) != 1) _exit(3);
    for (;;) pause();  // until killed
  }
  // With the parent's write end closed, a child that dies early gives end of file, and the read
  // below fails instead of waiting forever.
  close(ready[1]);
  char held = 0;
  // Blocks until the child has tried the lock, so no sleep is needed.
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  EXPECT_EQ(held, 'y');
  EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kTaken);

  kill(child, SIGKILL);
  int status = 0;
  // SIGKILL takes effect some time after kill() returns. Once the child is reaped its descriptors
  // are closed, so the lock has to be free.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(StoreLock::take(store_).outcome(), Outcome::kHeld);
}

TEST_F(StoreLockTest, FolderThatCannotBeMadeIsNoLock) {
  testing::write_bytes(dir_ / "data", "a file where the folder should be");
  StoreLock lock = StoreLock::take(store_);
  EXPECT_EQ(lock.outcome(), Outcome::kUnlockable);
  EXPECT_FALSE(lock.reason().empty());
  // The file in the way must be left as it was, not replaced by a folder.
  EXPECT_EQ(testing::read_bytes(dir_ / "data"), "a file where the folder should be");
}

}  // namespace
}  // namespace engine
