// The health on the run's screen: the bar and the number follow the player's health, and a hit's
// red stays at the screen's edges.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "content/hud/health.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "game/player/canbari.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/run_world.h"

namespace {

using engine::Vec2;
using game::canbari;

TEST(HealthBar, ShowsTheShareOfHealthLeftFromGreenToRed) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float hp, max, share;
  };
  const Case cases[] = {
      {100, 100, 1}, {75, 100, 0.75f}, {0, 100, 0},   {125, 100, 1},  // armour, before the cut
      {-20, 100, 0}, {50, 0, 0},       {nan, 100, 0}, {50, 200, 0.25f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(canbari::oran(c.hp, c.max), c.share) << c.hp << " of " << c.max;

  EXPECT_GT(canbari::renk(1).g, canbari::renk(1).r);
  EXPECT_GT(canbari::renk(0).r, 3 * canbari::renk(0).g);
  // The lower the health, the redder the bar: red over green never falls as health does.
  float before = -1;
  for (float share = 1; share >= 0; share -= 0.05f) {
    const engine::Color c = canbari::renk(share);
    const float redness = c.r / (c.r + c.g);
    EXPECT_GE(redness, before - 1e-6f) << share;
    before = redness;
  }
}

struct HudHealth : testing::Test {
  static constexpr int kRoad = 40;
  testing_support::RunWorld w;
  game::karakterözellikleri* player = nullptr;
  content::RunHud hud;

  void SetUp() override {
    w.register_bare_road(kRoad);
    ASSERT_TRUE(w.engine.load_scene(kRoad));
    w.step();
    player = w.scene().all<game::karakterözellikleri>()[0];
    hud.health = player->cantext.get();
    hud.damage_overlay = player->damagescreen.get();
  }
  engine::Entity& fill() { return *w.scene().find("Canvas/canbari/candolgu"); }
  float fill_share() { return fill().get<engine::UiRect>()->anchor_max.x; }
};

TEST_F(HudHealth, TheBarAndTheNumberFollowEveryHit) {
  const engine::Label* max = w.scene().find("Canvas/enfazlacan")->get<engine::Label>();
  EXPECT_EQ(hud.health->text, "100");
  EXPECT_EQ(max->text, "/ 100");
  EXPECT_FLOAT_EQ(fill_share(), 1);
  struct Case {
    float hit;
    const char* shown;
    float share;
  };
  for (const Case& c : {Case{25, "75", 0.75f}, Case{2.5f, "72.5", 0.725f}, Case{90, "0", 0}}) {
    SCOPED_TRACE(c.shown);
    player->damage(c.hit);
    w.step();
    EXPECT_EQ(hud.health->text, c.shown);
    EXPECT_NEAR(fill_share(), c.share, 1e-5f);
    EXPECT_EQ(fill().get<engine::Image>()->color.r, canbari::renk(c.share).r);
  }
  // Armour above the maximum fills the bar and no further.
  player->currenthp = 125;
  w.step();
  EXPECT_FLOAT_EQ(fill_share(), 1);
}

// How much red the vignette lays over pixel `p`: the alphas of its bands there, summed.
float red_at(const engine::Entity& overlay, Vec2 p, Vec2 screen) {
  float alpha = 0;
  for (const engine::Entity* band : overlay.children())
    if (band->get<engine::UiRect>()->pixels(screen).contains(p))
      alpha += band->get<engine::Image>()->color.a;
  return alpha;
}

TEST_F(HudHealth, AHitReddensTheEdgesAndLeavesTheMiddleClear) {
  engine::Entity& overlay = *hud.damage_overlay;
  EXPECT_EQ(overlay.name, "damagescreen");
  EXPECT_FALSE(overlay.active_self());
  EXPECT_EQ(overlay.get<engine::Image>(), nullptr) << "a flat red screen";
  player->damage(10);
  w.step();
  EXPECT_TRUE(overlay.active_in_hierarchy());

  for (Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{720, 1280}}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    const Vec2 centre = screen * 0.5f;
    const float unit = engine::UiRect::unit(screen);
    // From each edge's middle towards the centre: deepest at the edge, fading to nothing well
    // before the crosshair.
    for (Vec2 edge : {Vec2{0.5f, centre.y}, Vec2{screen.x - 0.5f, centre.y}, Vec2{centre.x, 0.5f},
                      Vec2{centre.x, screen.y - 0.5f}}) {
      const Vec2 way = centre - edge;
      const float length = std::sqrt(way.x * way.x + way.y * way.y);
      EXPECT_NEAR(red_at(overlay, edge, screen), content::hud::kVignetteAlpha[0], 1e-6f);
      float before = 2;
      for (float d = 0; d < length; d += 4) {
        const float red = red_at(overlay, edge + way * (d / length), screen);
        EXPECT_LE(red, before);
        before = red;
        if (d > 160 * unit) {
          EXPECT_EQ(red, 0) << d;
        }
      }
    }
    EXPECT_EQ(red_at(overlay, centre, screen), 0);
  }
  w.run_for(1.3f);
  EXPECT_FALSE(overlay.active_self());
}

}  // namespace
