// Quitting discards the scene as a scene load does: what its components store on their way out
// is on disk after the run and in the dump's store.
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/application.h"
#include "app/options.h"
#include "app_test_support.h"
#include "engine/core/engine.h"
#include "engine/store/settings_store.h"
#include "engine/store/sqlite_store.h"

namespace app {
namespace {

// Stores what it owes as its scene goes, as the run's wallet does with a reward on its way.
class PaysOnLeaving : public engine::ComponentOf<PaysOnLeaving> {
 public:
  void on_destroy() override { store().set_int("owed", store().get_int("owed") + 10); }
};

const Game kLeavingGame{[](engine::SceneLoader& scenes) {
                          scenes.register_scene(
                              0, [](engine::Scene& s) { s.create("payer").add<PaysOnLeaving>(); });
                        },
                        {}};

TEST(QuitStore, WhatTheSceneStoresAsItGoesIsOnDiskAndInTheDump) {
  testing::ScratchDir dir;
  Options o;
  o.headless = true;
  o.seconds = 0.5;
  o.data_dir = (dir / "data").string();
  o.dump = (dir / "dump.json").string();
  std::ostringstream err;
  ASSERT_EQ(run_zombierun(o, kLeavingGame, err), 0) << err.str();
  const nlohmann::json d = nlohmann::json::parse(testing::read_bytes(dir / "dump.json"));
  EXPECT_EQ(d["store"]["owed"], (nlohmann::json{{"type", "int"}, {"value", 10}}));
  std::ostringstream open_err;
  const auto store = engine::SqliteStore::open(dir / "data" / "progress.db", open_err);
  ASSERT_NE(store, nullptr) << open_err.str();
  EXPECT_EQ(store->get_int("owed"), 10) << "stored once, on the way out";
}

}  // namespace
}  // namespace app
