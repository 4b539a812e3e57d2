// --frame-times: the real executable's file of one line a frame, the outputs it refuses before a
// run, and the count of zombies alive in its lines.
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/engine_systems.h"
#include "app/frame_times.h"
#include "app_test_support.h"
#include "content/content.h"
#include "content/sounds.h"
#include "engine/audio/clip_library.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "game/enemies/enemycontroller.h"

namespace app {
namespace {

// Checks the per-frame output at two levels. The fixture launches the executable in a scratch
// folder with its own data folder, then reads the file it wrote line by line, or checks that
// refused outputs created no file and left the store as it was. The separate LiveZombies test
// builds an engine in this process, loads the game's scene 2 and changes two zombies by hand to
// see which ones live_zombies() still counts.
class FrameTimesFileTest : public ::testing::Test {
 protected:
  struct Outcome {
    int code = -1;
    std::string err;
  };
  Outcome zombierun(const std::string& args) const {
    const std::string command = "'" + std::string(ZOMBIERUN_EXE) + "' " + args + " --data-dir " +
                                path("data") + " >/dev/null 2>" + path("err.txt");
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, testing::read_bytes(dir_ / "err.txt")};
  }
  std::string path(const std::string& name) const { return "'" + (dir_ / name).string() + "'"; }

  testing::ScratchDir dir_;
};

TEST_F(FrameTimesFileTest, OneLineAFrameAfterTheHeader) {
  const Outcome r =
      zombierun("--headless --scene 2 --autopilot --seconds 1 --frame-times " + path("frames.txt"));
  ASSERT_EQ(r.code, 0) << r.err;
  const std::vector<std::string> lines =
      testing::lines_of(testing::read_bytes(dir_ / "frames.txt"));
  // No --fps is given, so one second runs at 60 frames a second: 60 lines, plus the header.
  ASSERT_EQ(lines.size(), 61u) << "the header and 60 frames";
  EXPECT_EQ(lines[0], kFrameTimesHeader);
  long long last_frame = 0;
  double last_time = 0;
  int most_zombies = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    std::istringstream in(lines[i]);
    long long frame = 0;
    double time = 0, micros = -1;
    int zombies = -1;
    long long entities = -1;
    std::string rest;
    ASSERT_TRUE(in >> frame >> time >> micros >> zombies >> entities);
    // A further read must fail, which shows that nothing follows the fifth value. The >> operator
    // skips runs of blanks, so the spacing needs its own check below.
    EXPECT_FALSE(in >> rest) << "five columns";
    EXPECT_EQ(lines[i].find("  "), std::string::npos) << "single spaces";
    EXPECT_EQ(frame, last_frame + 1);
    EXPECT_GT(time, last_time);
    EXPECT_GT(micros, 0);
    EXPECT_GE(zombies, 0);
    // Strictly greater: even a line with 0 zombies must count at least one entity.
    EXPECT_GT(entities, zombies);
    last_frame = frame;
    last_time = time;
    most_zombies = std::max(most_zombies, zombies);
  }
  // The time adds up 60 rounded steps, so it may miss 1.0 by a little.
  EXPECT_NEAR(last_time, 1.0, 1e-5);
  EXPECT_GT(most_zombies, 0) << "the run's first chunks are filled with zombies";
}

TEST_F(FrameTimesFileTest, RefusedOutputsStopTheRunWithOneLineAndNothingWritten) {
  ASSERT_EQ(zombierun("--headless --seconds 0").code, 0);  // makes the store
  const struct {
    std::string args;
    std::string says;
  } cases[] = {
      {"--frame-times " + path("frames.txt"), "--frame-times requires --headless"},
      {"--headless --frame-times " + path("data/progress.db"), "progress store"},
      {"--headless --frame-times " + path("data/progress.db-wal"), "progress store"},
      {"--headless --dump " + path("same.txt") + " --frame-times " + path("./same.txt"),
       "the same file"},
      {"--headless --frame-times " + path("none/frames.txt"), "cannot write the frame times"},
      {"--headless --frame-times /dev/full", "No space left on device"},
      {"--headless --frame-times ''", "the path is empty"},
  };
  // Taken after the launch that made the store and before the refused ones, as the reference for
  // each of them.
  const std::string store = testing::read_bytes(dir_ / "data" / "progress.db");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = zombierun(c.args + " --seconds 0.1");
    EXPECT_EQ(r.code, 2);
    const auto lines = testing::lines_of(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    EXPECT_FALSE(std::filesystem::exists(dir_ / "frames.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "same.txt"));
    EXPECT_EQ(testing::read_bytes(dir_ / "data" / "progress.db"), store);
  }
}

// The count in the lines: a zombie spent or switched off is not alive.
TEST(LiveZombies, CountsActiveZombiesWithHealthLeft) {
  engine::NullLog log;
  engine::MemoryStore store;
  engine::SeededRandom random(1);
  engine::ClipLibrary clips;
  // Declared before the engine because locals are destroyed in reverse order: what it keeps alive
  // then outlasts eng, as do the log, store, random source and clips.
  std::shared_ptr<void> audio;
  engine::Engine eng(log, store, random);
  install_engine_systems(eng);
  content::add_game_clips(clips);
  audio = provide_headless_audio(eng, clips);
  content::register_scenes(eng.scenes());
  eng.load_scene(2);
  for (int i = 0; i < 3; ++i) eng.step(1.0f / 60);
  const std::vector<game::enemycontroller*> zombies = eng.scene().all<game::enemycontroller>();
  // Two zombies are indexed below, so fewer must end the test.
  ASSERT_GE(zombies.size(), 2u);
  const int all = live_zombies(eng.scene());
  EXPECT_EQ(all, static_cast<int>(zombies.size()));
  // Each change breaks one condition alone: the first zombie stays active with no health, the
  // second keeps its health but is inactive. No step runs in between, so with 12 zombies the count
  // would go from 12 to 10.
  zombies[0]->enemycurrenthp = 0;
  zombies[1]->entity().set_active(false);
  EXPECT_EQ(live_zombies(eng.scene()), all - 2);
}

}  // namespace
}  // namespace app
