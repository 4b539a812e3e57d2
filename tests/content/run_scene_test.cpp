// The run scene as authored: what it starts with, and its first seconds with no input.
#include <gtest/gtest.h>

#include "content/layers.h"
#include "content/templates/templates.h"
#include "engine/core/camera.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/timer.h"
#include "game/world/haritspawn.h"
#include "game/world/yokedici31.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

// Each test starts from a fresh engine with scene 2 loaded and one 1/50 s frame already stepped,
// so what it sees is the state after the first frame, not the bare authored one. SetUp uses fatal
// checks: if the scene does not load or does not hold exactly one player, the test body is not run
// and `player` is never used as null. The helpers read the live scene on each call, so a test can
// compare the road before and after running.
struct RunScene : testing::Test {
  RunWorld w;
  game::karakterözellikleri* player = nullptr;
  void SetUp() override {
    ASSERT_TRUE(w.engine.load_scene(2));
    w.step();
    auto players = w.scene().all<game::karakterözellikleri>();
    ASSERT_EQ(players.size(), 1u);
    player = players[0];
  }
  // Keeps the order in which the scene lists the chunks; the tests index the result and expect the
  // two authored chunks first and a streamed one after them. X and Y are compared exactly, so a
  // streamed chunk may differ in Z alone.
  std::vector<float> chunk_z() {
    std::vector<float> z;
    for (auto* h : w.scene().all<game::haritspawn>()) {
      EXPECT_EQ(h->entity().position().x, 3.301073f);
      EXPECT_EQ(h->entity().position().y, 19.98528f);
      z.push_back(h->entity().position().z);
    }
    return z;
  }
  // The first label on an entity of that name wins. A missing one is recorded as a failure and
  // yields an empty string, because a fatal check cannot be used in a function that returns a
  // value.
  std::string label(const char* name) {
    for (auto* l : w.scene().all<engine::Label>())
      if (l->entity().name == name) return l->text;
    ADD_FAILURE() << "no label " << name;
    return {};
  }
};

TEST_F(RunScene, StartsWithThePlayerFacingDownTheRoadBetweenTwoChunks) {
  engine::Entity& e = player->entity();
  EXPECT_EQ(e.tag, "Player");
  EXPECT_EQ(e.layer(), content::layers::kPlayer);
  // Right is -X and forward is -Z, which is half a turn about the vertical axis.
  EXPECT_NEAR(e.right().x, -1, 1e-5f);
  EXPECT_NEAR(e.forward().z, -1, 1e-5f);
  ASSERT_TRUE(player->fpsCamera);
  EXPECT_EQ(player->fpsCamera->parent(), &e);
  ASSERT_NE(player->fpsCamera->get<engine::Camera>(), nullptr);
  // The wide margin leaves room for a tilted camera: 0.95 is the cosine of about 18 degrees.
  EXPECT_NEAR(player->fpsCamera->forward().z, -1, 0.05f) << "the camera looks down the road";
  EXPECT_TRUE(e.get<game::timer>());

  // The first chunk's trigger lies just ahead: by the end of this frame it may have streamed.
  const std::vector<float> z = chunk_z();
  // Not an exact count, since a third chunk may already be there; the two authored ones are
  // checked by index.
  ASSERT_GE(z.size(), 2u);
  EXPECT_EQ(z[0], -160.0f);
  EXPECT_EQ(z[1], -1137.3f);

  EXPECT_FALSE(player->damagescreen->active_self());
  EXPECT_FALSE(player->ölümekrani->active_self());
  EXPECT_EQ(label("cantext"), "100");
  EXPECT_EQ(label("highscoree"), "0");
  EXPECT_EQ(label("beyinSivisitext"), "0");
  engine::Entity* top = w.scene().find("Canvas/top");
  ASSERT_NE(top, nullptr);
  EXPECT_NE(top->get<game::ToplanabilirIcerik>(), nullptr);
  ASSERT_EQ(w.scene().all<game::yokedici31>().size(), 1u);
}

TEST_F(RunScene, WithNoInputThePlayerRunsStreamsTheRoadAndScores) {
  const float start_z = player->entity().position().z;
  w.run_for(3);
  // Logged once over the whole run, the set-up frame included, so one chunk is streamed and not
  // one per frame spent in the trigger.
  EXPECT_EQ(w.log.count("SpawnOldu"), 1);
  // The new chunk repeats the spacing of the first two: -1137.3 + 160 = -977.3, which puts the
  // third at -2114.6. The sum is done in floats so that the exact comparison below holds.
  const float aralik = -1137.3f - -160.0f;
  const float third = -1137.3f + aralik;
  const std::vector<float> z = chunk_z();
  ASSERT_EQ(z.size(), 3u);
  EXPECT_EQ(z[2], third);

  // Nobody steers, so the player may run into something and die; pace and footing are checked only
  // for a survivor.
  if (!player->öldümü) {
    // 30 units a second, between ticks as well: the body has no drag to slow it.
    EXPECT_EQ(player->entity().get<engine::RigidBody>()->velocity().z, -30);
    // Three seconds at 30 units a second make 90 units, and half a percent allows an error of
    // 0.45.
    const float travelled = start_z - player->entity().position().z;
    EXPECT_NEAR(travelled, 90, 0.005f * 90);
    EXPECT_TRUE(player->onGtound);
    EXPECT_EQ(player->runspeed, 150);
  }
  auto* t = player->entity().get<game::timer>();
  // Twenty points a second, rounded down: three seconds give 60, and the margin of one below takes
  // up the set-up frame and the rounding.
  EXPECT_EQ(t->running_score(), static_cast<int>(std::floor(t->süre * 20.0f)));
  EXPECT_NEAR(t->running_score(), 60, 1);
  // One of the two lines is logged each frame, alive or dead, so together they add up to the frame
  // count, set-up frame included.
  EXPECT_EQ(w.log.count("hayattasın") + w.log.count("öldün"), w.engine.time().frame);
}

TEST_F(RunScene, TheCleanerFollowsThePlayer) {
  w.run_for(1);
  auto* cleaner = w.scene().all<game::yokedici31>()[0];
  const engine::Vec3 a = cleaner->entity().position();
  const engine::Vec3 b = player->entity().position();
  // The player covers 0.6 units a frame, so the margin forgives a cleaner one frame behind but not
  // two.
  EXPECT_NEAR(a.z, b.z, 1);
  EXPECT_NEAR(a.x, b.x, 1);
}

TEST(RunDump, DumpShowsThePlayerTimerRoadAndCountsInShortestFloats) {
  RunWorld w;
  ASSERT_TRUE(w.engine.load_scene(2));
  w.run_for(1);
  nlohmann::json out;
  content::dump_game_state(w.engine, out);
  ASSERT_TRUE(out.contains("player"));
  const auto& p = out["player"];
  for (const char* key : {"position", "velocity", "axis_locks", "currenthp", "öldümü", "runspeed",
                          "onGtound", "damage_overlay_visible", "death_screen_visible"})
    EXPECT_TRUE(p.contains(key)) << key;
  EXPECT_EQ(p["velocity"][2].get<double>(), -30.0);
  EXPECT_EQ(p["axis_locks"].get<int>(), 116);
  for (const char* key : {"süre", "fsüre", "score", "highscore"})
    EXPECT_TRUE(out["timer"].contains(key)) << key;
  // The nearest float to -2114.6 widens to -2114.60009765625 as a double. The dump has to print
  // the short form, so the first search must succeed and the second must fail.
  const std::string text = out["chunks_z"].dump();
  EXPECT_NE(text.find("-2114.6"), std::string::npos) << text;
  EXPECT_EQ(text.find("-2114.600"), std::string::npos) << text;
  for (const char* key : {"zombies", "obstacles", "pickups"})
    EXPECT_TRUE(out["counts"].contains(key)) << key;
  EXPECT_GT(out["counts"]["zombies"].get<int>(), 0);
  // Each chunk's wall has its door ahead of the player, somewhere on the road.
  ASSERT_FALSE(out["doors"].empty());
  for (const auto& door : out["doors"]) {
    // The road runs towards -Z, so a door ahead has the smaller Z.
    EXPECT_LT(door["z"].get<double>(), p["position"][2].get<double>());
    EXPECT_NEAR(door["x"].get<double>(), content::road::kRoadCenterX,
                content::road::kRoadHalfWidth);
  }
}

// No scene is loaded here, so the dump finds no run to describe and must leave the object without
// a single key.
TEST(RunDump, OtherScenesAddNothing) {
  RunWorld w;
  nlohmann::json out = nlohmann::json::object();
  content::dump_game_state(w.engine, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
