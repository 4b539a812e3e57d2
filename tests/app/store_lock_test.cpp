// The real `zombierun` on a data folder that another game is using: one line, exit code 2, and
// the folder, the store and the dump untouched.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "app_test_support.h"
#include "engine/store/store_lock.h"

namespace app {
namespace {

// Runs the built game through the shell against a data folder whose lock the test holds or has
// made impossible to take, then checks the exit code, the start of the message and what lies on
// disk. Output files go beside the data folder, not into it, so a listing of that folder shows
// only what the game and the lock put there. A lock the test takes stays in a local object while
// the game runs.
class StoreLockRun : public ::testing::Test {
 protected:
  int zombierun(const std::string& args) {
    const std::string command = std::string("'") + ZOMBIERUN_EXE + "' " + args + " --data-dir '" +
                                data_.string() + "' >'" + (dir_ / "out.txt").string() + "' 2>'" +
                                (dir_ / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    err_ = testing::read_bytes(dir_ / "err.txt");
    // A run that did not exit normally gives -1, which matches none of the codes expected here.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  testing::ScratchDir dir_;
  // Built from dir_, so it must stay declared after it.
  std::filesystem::path data_ = dir_ / "data";
  std::string err_;
};

TEST_F(StoreLockRun, SecondGameOnOneFolderStopsWithNothingTouched) {
  ASSERT_EQ(zombierun("--headless --seconds 0"), 0) << err_;
  const std::string stored = testing::read_bytes(data_ / "progress.db");
  // Listed before the test takes its own lock: the later comparison holds only if the first run
  // left its lock file behind.
  const std::vector<std::string> files = engine::testing::entries(data_);

  const engine::StoreLock other = engine::StoreLock::take(data_ / "progress.db");
  ASSERT_EQ(other.outcome(), engine::StoreLock::Outcome::kHeld);
  const std::string dump = (dir_ / "dump.json").string();
  EXPECT_EQ(zombierun("--headless --seconds 1 --dump '" + dump + "'"), 2);
  const auto lines = testing::lines_of(err_);
  ASSERT_EQ(lines.size(), 1u) << err_;
  EXPECT_EQ(lines[0].rfind("zombierun: another game is using " + data_.string() + ";", 0), 0u)
      << lines[0];
  EXPECT_EQ(engine::testing::entries(data_), files);
  EXPECT_EQ(testing::read_bytes(data_ / "progress.db"), stored);
  EXPECT_FALSE(std::filesystem::exists(dump));
}

TEST_F(StoreLockRun, NewFolderTakenByAnotherIsNotGivenAStore) {
  const engine::StoreLock other = engine::StoreLock::take(data_ / "progress.db");
  ASSERT_EQ(other.outcome(), engine::StoreLock::Outcome::kHeld);
  EXPECT_EQ(zombierun("--headless --seconds 0"), 2);
  EXPECT_EQ(engine::testing::entries(data_), std::vector<std::string>{"progress.db.lock"});
}

TEST_F(StoreLockRun, AStoreLinkedFromAnotherFolderIsRefusedWhileItsGameRuns) {
  const std::filesystem::path other = dir_ / "other";
  ASSERT_EQ(zombierun("--headless --seconds 0"), 0) << err_;
  std::filesystem::create_directories(other);
  // The link's target decides which lock counts: the refusal names data_, though the game was
  // given the other folder.
  std::filesystem::create_symlink(data_ / "progress.db", other / "progress.db");
  const engine::StoreLock first = engine::StoreLock::take(data_ / "progress.db");
  ASSERT_EQ(first.outcome(), engine::StoreLock::Outcome::kHeld);

  const std::string command = std::string("'") + ZOMBIERUN_EXE +
                              "' --headless --seconds 0 --data-dir '" + other.string() + "' 2>&1";
  FILE* run = popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  std::string said;
  // An int keeps EOF apart from a byte of 255, and reading to the end lets the game finish writing
  // before pclose.
  for (int c; (c = fgetc(run)) != EOF;) said += static_cast<char>(c);
  const int status = pclose(run);
  EXPECT_EQ(WEXITSTATUS(status), 2) << said;
  EXPECT_EQ(said.rfind("zombierun: another game is using " + data_.string() + ";", 0), 0u) << said;
  EXPECT_EQ(engine::testing::entries(other), std::vector<std::string>{"progress.db"});
}

TEST_F(StoreLockRun, ALockThatCannotBeMadeRefusesTheGameAsAHeldOneDoes) {
  // A directory in the lock file's place cannot be opened for writing, whatever the user's rights.
  std::filesystem::create_directories(data_ / "progress.db.lock");
  EXPECT_EQ(zombierun("--headless --seconds 0"), 2);
  const auto lines = testing::lines_of(err_);
  ASSERT_EQ(lines.size(), 1u) << err_;
  EXPECT_EQ(lines[0].rfind("zombierun: cannot lock " + (data_ / "progress.db.lock").string(), 0),
            0u)
      << lines[0];
  EXPECT_EQ(engine::testing::entries(data_), std::vector<std::string>{"progress.db.lock"});
}

}  // namespace
}  // namespace app
