// A run with --tuning: the file's values reach the run and its dump records them; a bad file is
// one line and exit code 2 before anything is written; a run without one dumps no tuning.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "app_test_support.h"
#include "content/content.h"
#include "game/tuning/tuning.h"
#include "menu/shop/progress/progress_keys.h"

namespace app {
namespace {

// Runs the whole program in-process with a tuning file and checks what comes out: exit code, error
// stream, dump and the tuning left behind. The fixture's options() writes the file into a scratch
// directory, run_zombierun reads it and writes its dump there, and dump() parses that back. Tuning
// values are read through a free function, with no run object, so tests also check that 24 is back
// afterwards. The flag test at the end stops at parse_options and starts no run.
const Game kGame{content::register_scenes, content::dump_game_state, game::keys::kKnownKinds,
                 game::tuning::apply,      game::tuning::overridden, game::tuning::reset};

class TuningRun : public ::testing::Test {
 protected:
  // Empty text means a run without tuning: no file is written and o.tuning keeps its default.
  // Other text is written as it stands, so a case can pass broken JSON such as a lone brace.
  Options options(const std::string& tuning) {
    Options o;
    o.headless = true;
    o.scene = 2;
    o.seconds = 0.5;
    o.data_dir = (dir_ / "data").string();
    o.log = (dir_ / "log.txt").string();
    o.dump = (dir_ / "dump.json").string();
    if (!tuning.empty()) {
      testing::write_bytes(dir_ / "tuning.json", tuning);
      o.tuning = (dir_ / "tuning.json").string();
    }
    return o;
  }
  // Call it only after a run that returned 0: a refused run leaves no dump.json, and parse throws
  // on text that is not JSON.
  nlohmann::json dump() const {
    return nlohmann::json::parse(testing::read_bytes(dir_ / "dump.json"));
  }

  testing::ScratchDir dir_;
};

TEST_F(TuningRun, TheFilesValuesReachTheRunAndItsDumpRecordsThem) {
  std::ostringstream err;
  ASSERT_EQ(
      run_zombierun(options(R"({"tabancamk.pocket": 7, "shot.reward_delay": 0.25})"), kGame, err),
      0);
  EXPECT_EQ(err.str(), "");
  const nlohmann::json d = dump();
  EXPECT_EQ(d["game"]["tabancamk"]["cebimizdekimermisayısı"], 7);
  EXPECT_EQ(d["tuning"]["file"], (dir_ / "tuning.json").string());
  // A list of pairs that each begin with a string becomes a JSON object, and objects compare by
  // key, so order is free but an extra or missing override fails.
  EXPECT_EQ(d["tuning"]["values"],
            nlohmann::json({{"shot.reward_delay", 0.25}, {"tabancamk.pocket", 7}}));
  // Over with the run: the next run is the game's own.
  EXPECT_EQ(game::tuning::get_int("tabancamk.pocket"), 24);
}

TEST_F(TuningRun, ARunWithoutAFileDumpsNoTuning) {
  std::ostringstream err;
  ASSERT_EQ(run_zombierun(options(""), kGame, err), 0);
  const nlohmann::json d = dump();
  EXPECT_FALSE(d.contains("tuning"));
  EXPECT_EQ(d["game"]["tabancamk"]["cebimizdekimermisayısı"], 24);
}

TEST_F(TuningRun, ABadFileIsOneLineAndNothingIsWritten) {
  const std::string file = (dir_ / "tuning.json").string();
  struct Case {
    const char* tuning;
    std::string error;
  };
  // The first case pairs a good value with an unknown name: the 7 must not stick, which the check
  // for 24 below proves.
  const Case cases[] = {
      {R"({"tabancamk.pocket": 7, "nosuch": 1})",
       "zombierun: --tuning " + file +
           ": unknown tuning name \"nosuch\" (docs/cli.md lists them)\n"},
      {R"({"tabancamk.pocket": true})",
       "zombierun: --tuning " + file +
           ": tuning value tabancamk.pocket must be a number (whole), "
           "got true\n"},
      {R"({"tabancamk.reload_wait": 11})",
       "zombierun: --tuning " + file +
           ": tuning value tabancamk.reload_wait must be from 0.05 to 10, got 11\n"},
      {"{", "zombierun: --tuning " + file + ": not JSON\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tuning);
    std::ostringstream err;
    EXPECT_EQ(run_zombierun(options(c.tuning), kGame, err), 2);
    EXPECT_EQ(err.str(), c.error);
    // The cases share one scratch directory, so a file left by one would fail the later ones too.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "dump.json"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "log.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "progress.db"));
    EXPECT_EQ(game::tuning::get_int("tabancamk.pocket"), 24);
  }
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// A recording keeps no tuning: a tuned run is neither recorded nor replayed tuned.
TEST(TuningFlags, ARecordingAndATuningAreRefusedTogether) {
  // Neither t.json nor r.txt is created: the pair of flags alone must bring the refusal.
  struct Case {
    std::vector<const char*> argv;
    std::string error;
  };
  const Case cases[] = {
      {{"zombierun", "--headless", "--tuning", "t.json", "--record", "r.txt"},
       "zombierun: --tuning excludes --record (see --help)\n"},
      {{"zombierun", "--headless", "--tuning", "t.json", "--replay", "r.txt"},
       "zombierun: --tuning excludes --replay (see --help)\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    const ParsedOptions parsed =
        parse_options(static_cast<int>(c.argv.size()), c.argv.data(), out, err);
    EXPECT_FALSE(parsed.options);
    EXPECT_EQ(parsed.exit_code, 2);
    EXPECT_EQ(err.str(), c.error);
  }
}

}  // namespace
}  // namespace app
