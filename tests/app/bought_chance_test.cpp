// A pick-up chance bought in the shop reaches the runs of a later launch of the game: the second
// process finds it on the chunks' template once it has gone through the main menu.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app_test_support.h"
#include "engine/store/sqlite_store.h"
#include "menu/shop/progress/progress_keys.h"

namespace app {
namespace {

class BoughtChance : public ::testing::Test {
 protected:
  // Runs the real game headless on the test's store under `script`; returns its exit code.
  int launch(const std::string& args, const std::string& script) const {
    testing::write_bytes(dir_ / "script.txt", script);
    const std::string command =
        std::string("'") + ZOMBIERUN_EXE + "' --headless --data-dir '" + dir_.path().string() +
        "' --script '" + (dir_ / "script.txt").string() + "' --dump '" +
        (dir_ / "dump.json").string() + "' " + args + " 2>'" + (dir_ / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  nlohmann::json dump() const { return nlohmann::json::parse(std::ifstream(dir_ / "dump.json")); }

  testing::ScratchDir dir_;
};

TEST_F(BoughtChance, ReachesTheRunsOfTheNextLaunch) {
  {
    std::ostringstream err;
    auto store = engine::SqliteStore::open(dir_ / "progress.db", err);
    store->set_int(game::keys::kTotalBeyinSivisi, 1000);
  }
  // First launch: the main menu writes the base values, then two levels of the shotgun's chance
  // are bought.
  ASSERT_EQ(
      launch("--scene 1 --seconds 1", "0.2 click shotgunlucklvl1\n0.4 click shotgunlucklvl2\n"), 0)
      << testing::read_bytes(dir_ / "err.txt");
  ASSERT_EQ(dump()["store"]["shotgunluck"]["value"], 45.0);

  // Second launch, as a player starts it: the start menu, the main menu, the run.
  ASSERT_EQ(launch("--seconds 1.5", "0.2 click play\n0.6 click playgame\n"), 0)
      << testing::read_bytes(dir_ / "err.txt");
  const nlohmann::json d = dump();
  EXPECT_EQ(d["scene"], 2);
  EXPECT_EQ(d["game"]["chunk_template"]["shotgunluck"], 45.0);
}

}  // namespace
}  // namespace app
