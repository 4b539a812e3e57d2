// The run's tally on the real road: what ended the run, the doors passed, the pick-ups taken by
// kind and the kills by what dealt them, each counted where it happens.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/templates/templates.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/run_tally.h"
#include "tests/content/bare_road_start.h"

namespace {

using testing_support::RunWorld;

constexpr int kRoad = 94;
constexpr float kCentre = content::road::kRoadCenterX;
constexpr float kZombieY = content::road::kRoadSurfaceY + 1;
constexpr float kItemY = content::road::kRoadSurfaceY + 1;

// One stretch of road and what the tally should say after it. `place` fills the scene while it is
// being built, `act` runs once the player is on the road and may be left empty, and `expect` reads
// the tally at the end.
struct Case {
  const char* what;
  std::function<void(engine::Scene&)> place;
  std::function<void(RunWorld&, game::karakterözellikleri&)> act;
  std::function<void(const game::RunTally&, const game::karakterözellikleri&)> expect;
};

void place(engine::Scene& s, engine::Entity& (*templ)(engine::Engine&), engine::Vec3 at) {
  s.instantiate(templ(s.engine()), at);
}

TEST(RunTally, CountsWhatHappensInTheRun) {
  using game::Harm;
  using game::Hitter;
  const Case cases[] = {
      {"through a door",
       [](engine::Scene& s) {
         // Centred on the road, the wall has its door in the path of a player who is not steered.
         place(s, content::kapiliduvar_template, {kCentre, 6.1f, -200});
       },
       {},
       [](const game::RunTally& t, const game::karakterözellikleri& k) {
         EXPECT_EQ(t.doors, 1);
         EXPECT_FALSE(k.öldümü);
         EXPECT_EQ(t.deaths, 0);
       }},
      {"into the wall beside the door",
       [](engine::Scene& s) {
         // Eight units to the side, the same wall meets the player with its solid part.
         place(s, content::kapiliduvar_template, {kCentre + 8, 6.1f, -200});
       },
       {},
       [](const game::RunTally& t, const game::karakterözellikleri& k) {
         // Death at the wall counts once and must not count as a door passed as well.
         EXPECT_TRUE(k.öldümü);
         EXPECT_EQ(t.deaths, 1);
         EXPECT_EQ(t.cause, Harm::Wall);
         EXPECT_EQ(t.doors, 0);
       }},
      {"bitten with little health left",
       [](engine::Scene& s) {
         place(s, content::zombie_template, {kCentre, kZombieY, -200});
       },
       [](RunWorld&, game::karakterözellikleri& k) { k.currenthp = 10; },
       [](const game::RunTally& t, const game::karakterözellikleri& k) {
         EXPECT_TRUE(k.öldümü);
         EXPECT_EQ(t.cause, Harm::ZombieBite);
         // The case runs on for 2.5 seconds, so a value below 2 shows that the clock stopped at
         // the bite. The score is cut to a whole number: 1.37 seconds would give 27.4 and so 27.
         EXPECT_LT(t.seconds_alive, 2);
         EXPECT_EQ(t.score, static_cast<int>(t.seconds_alive * 20));
       }},
      {"over an armour and an ammunition pack",
       [](engine::Scene& s) {
         // Both packs lie in the player's path, 20 units apart, so one run takes the two of them.
         place(s, content::can_template, {kCentre, kItemY, -190});
         place(s, content::ammo_template, {kCentre, kItemY, -210});
       },
       {},
       [](const game::RunTally& t, const game::karakterözellikleri&) {
         EXPECT_EQ(t.armorpack, 1);
         EXPECT_EQ(t.handgunammopack, 1);
         // One sum covers the three kinds that were not placed.
         EXPECT_EQ(t.shotgun + t.uzi + t.shotgunammopack, 0);
       }},
      {"swinging the axe at a zombie close ahead",
       [](engine::Scene& s) {
         place(s, content::zombie_template, {kCentre, kZombieY, -178});
       },
       [](RunWorld& w, game::karakterözellikleri&) {
         // Press and release both come before the next step, so the swing has to register from a
         // click that begins and ends within one frame.
         w.run_for(0.1f);
         w.engine.input().mouse_button_down();
         w.engine.input().mouse_button_up();
       },
       [](const game::RunTally& t, const game::karakterözellikleri& k) {
         // Kills are indexed by what dealt them; the zero for the handgun shows that the click
         // swung the axe and fired no shot.
         EXPECT_EQ(t.kills[static_cast<int>(Hitter::Axe)], 1);
         EXPECT_EQ(t.kills[static_cast<int>(Hitter::Handgun)], 0);
         EXPECT_FALSE(k.öldümü);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case, so that no tally, health or placed object carries over and the
    // random draws start from the same seed.
    RunWorld w;
    auto& player = testing_support::start_bare_road(w, kRoad, c.place);
    ASSERT_NE(player.entity().get<game::RunTally>(), nullptr);
    if (c.act) c.act(w, player);
    // At 30 units a second this is 75 units of road, enough to take the player past the furthest
    // object, at z -210.
    w.run_for(2.5f);
    c.expect(*player.entity().get<game::RunTally>(), player);
  }
}

}  // namespace
