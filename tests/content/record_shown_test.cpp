// The record where a player looks for it: on the main menu, and on the death screen, which says
// "YENİ REKOR" when the run just set it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/label.h"
#include "game/player/karakterozellikleri.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/content/run_world.h"

namespace {

std::string label(testing_support::RunWorld& w, const char* path) {
  engine::Entity* e = w.scene().find(path);
  EXPECT_NE(e, nullptr) << path;
  return e ? e->get<engine::Label>()->text : "";
}

TEST(RecordShown, OnTheDeathScreenANewRecordOrTheOneToBeat) {
  const struct {
    int stored;
    const char* shown;
    bool beaten;  // the run stored a new record
  } cases[] = {{0, "YENİ REKOR", true}, {100000, "REKOR 100000", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    testing_support::RunWorld w;
    w.store.set_int(game::keys::kHighscore, c.stored);
    ASSERT_TRUE(w.engine.load_scene(2));
    w.run_for(2);
    EXPECT_EQ(label(w, "Canvas/ölümekrani/rekoryazi"), "");  // nothing before the run is over
    w.scene().all<game::karakterözellikleri>().front()->damage(1000);
    w.run_for(1.1f);
    EXPECT_EQ(label(w, "Canvas/ölümekrani/rekoryazi"), c.shown);
    EXPECT_EQ(w.store.get_int(game::keys::kHighscore) > c.stored, c.beaten);
  }
}

TEST(RecordShown, TheMainMenuShowsTheStoredRecord) {
  testing_support::RunWorld w;
  w.store.set_int(game::keys::kHighscore, 1234);
  ASSERT_TRUE(w.engine.load_scene(1));
  w.step();
  EXPECT_EQ(label(w, "Canvas/top/menurekor"), "REKOR 1234");
}

}  // namespace
