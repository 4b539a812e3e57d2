// The temporaries the whole outputs are written to: a run killed with kill -9 leaves none once
// the next run with that output has started, and the sweep that clears them never touches a live
// run's temporary or a file that is not one of this game's.
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/output_temp.h"
#include "app_test_support.h"
#include "engine/store/store_lock.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Whether the process has the file open, read from its descriptors in /proc.
bool has_open(pid_t pid, const fs::path& file) {
  std::error_code ec;
  const fs::path wanted = fs::weakly_canonical(file, ec);
  // The run may open and close files while it is read, or end: every step takes its error.
  for (fs::directory_iterator fd("/proc/" + std::to_string(pid) + "/fd", ec), end; !ec && fd != end;
       fd.increment(ec)) {
    std::error_code link_ec;
    if (fs::read_symlink(fd->path(), link_ec) == wanted) return true;
  }
  return false;
}

std::vector<std::string> dot_files(const fs::path& folder) {
  std::vector<std::string> found;
  for (const std::string& name : engine::testing::entries(folder))
    if (name.front() == '.') found.push_back(name);
  return found;
}

TEST(OutputTemp, TheSweepRemovesOnlyTheTemporariesNoLiveRunHolds) {
  testing::ScratchDir dir;
  const std::vector<std::string> kept = {
      ".dump.json.AbC123",      // another program's dot-named file (rsync names its own so)
      ".dump.json.zr-AbC12",    // not of the pattern: one letter short
      ".dump.json.zr-AbC12!",   // nor this
      ".other.json.zr-AbC123",  // another output's
      "dump.json",
  };
  for (const std::string& name : kept) testing::write_bytes(dir / name, "kept");
  testing::write_bytes(dir / ".dump.json.zr-Stale1", "left by a killed run");
  testing::write_bytes(dir / ".dump.json.zr-Stale2", "left by a killed run");
  fs::create_symlink(dir / "dump.json", dir / ".dump.json.zr-Link01");
  // A live run's temporary: locked by the run that writes it.
  testing::write_bytes(dir / ".dump.json.zr-Live01", "being written");
  const int live = open((dir / ".dump.json.zr-Live01").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(live, 0);
  ASSERT_EQ(flock(live, LOCK_EX), 0);

  sweep_stale_temps(dir.path(), "dump.json");

  std::vector<std::string> expected = kept;
  expected.push_back(".dump.json.zr-Link01");
  expected.push_back(".dump.json.zr-Live01");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(engine::testing::entries(dir.path()), expected);
  close(live);
  sweep_stale_temps(dir.path(), "dump.json");
  EXPECT_FALSE(fs::exists(dir / ".dump.json.zr-Live01")) << "stale once its run let go";
}

// Unnamed where the system allows, else dot-named: either kind leaves nothing when dropped, is
// in place when committed, and is left alone by a sweep while it is held.
TEST(OutputTemp, EitherKindLeavesNothingUnlessCommittedAndIsNotSweptWhileHeld) {
  for (const OutputTemp::Kind kind :
       {OutputTemp::Kind::kUnnamedWherePossible, OutputTemp::Kind::kNamed}) {
    SCOPED_TRACE(kind == OutputTemp::Kind::kNamed ? "named" : "unnamed");
    testing::ScratchDir dir;
    std::string problem;
    {
      OutputTemp dropped(dir.path(), "dump.json", problem, kind);
      ASSERT_TRUE(dropped.ok()) << problem;
      testing::write_bytes(dropped.write_path(), "never put in place");
    }
    EXPECT_TRUE(engine::testing::entries(dir.path()).empty());
    OutputTemp kept(dir.path(), "dump.json", problem, kind);
    ASSERT_TRUE(kept.ok()) << problem;
    testing::write_bytes(kept.write_path(), "whole\n");
    sweep_stale_temps(dir.path(), "dump.json");
    ASSERT_EQ(kept.commit(dir / "dump.json"), "");
    EXPECT_EQ(testing::read_bytes(dir / "dump.json"), "whole\n");
    EXPECT_EQ(engine::testing::entries(dir.path()), std::vector<std::string>{"dump.json"});
  }
}

// The real `zombierun`, killed while its outputs are being written, and then run again.
TEST(OutputTemp, KilledRunsLeaveNoTemporaryOnceTheNextRunHasStarted) {
  testing::ScratchDir dir;
  const fs::path data = dir / "data", out = dir / "out";
  fs::create_directories(out);
  // As a run killed on a system without unnamed temporaries leaves them.
  testing::write_bytes(out / ".dump.json.zr-Killed", "half a dump");
  testing::write_bytes(out / ".frames.txt.zr-Killed", "half the frame times");
  const std::string outputs = " --dump '" + (out / "dump.json").string() + "' --frame-times '" +
                              (out / "frames.txt").string() + "'";
  const std::string args = "--headless --scene 1 --data-dir '" + data.string() + "'" + outputs;

  for (int kill_number = 0; kill_number < 3; ++kill_number) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      const std::string command =
          std::string("exec '") + ZOMBIERUN_EXE + "' " + args + " --seconds 600 >/dev/null 2>&1";
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    // Its store's lock is opened after its outputs are prepared: then it is writing them. The
    // watch only looks at the run's open files: taking the lock to probe it would turn the run
    // away as a second game whenever the probe held it at the moment the run looked.
    while (!has_open(child, engine::store_lock_path(data / "progress.db"))) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the run ended before it was killed";
      usleep(1000);
    }
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  const std::string command = std::string("'") + ZOMBIERUN_EXE + "' " + args + " --seconds 0.1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_TRUE(dot_files(out).empty()) << dot_files(out).front();
  EXPECT_TRUE(fs::exists(out / "dump.json"));
}

}  // namespace
}  // namespace app
