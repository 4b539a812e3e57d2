// Effects that stay switched on for a while but draw for a moment: the muzzle flash shows for a
// few frames of each shot, and a pick-up's glow keeps to the screen's edges and fades out
// quickly, however long the game keeps them active.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "content/templates/templates.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/look/model.h"
#include "engine/look/point_light.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/tabancamk.h"
#include "tests/content/bare_road_start.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kRoad = 95;
constexpr float kFrame60 = 1.0f / 60;

struct OnTheRoad {
  RunWorld w;
  game::karakterözellikleri* player = nullptr;

  explicit OnTheRoad(std::function<void(engine::Scene&)> extra = {}) {
    player = &testing_support::start_bare_road(w, kRoad, std::move(extra));
  }
  void step60(int frames = 1) {
    for (int i = 0; i < frames; ++i) w.engine.step(kFrame60);
  }
};

bool drawn(engine::Entity& e) {
  if (!e.active_in_hierarchy()) return false;
  std::vector<engine::PosedPart> parts;
  e.get<engine::Model>()->pose(0, 0, parts);
  const auto* light = e.get<engine::PointLight>();
  return !parts.empty() || (light && light->intensity > 0);
}

// Frames, from now on, in which the flash draws, over `frames` frames.
int flash_frames(OnTheRoad& r, engine::Entity& flash, int frames) {
  int n = 0;
  for (int i = 0; i < frames; ++i) {
    r.step60();
    n += drawn(flash);
  }
  return n;
}

TEST(MuzzleFlash, DrawsForAFewFramesOfEachShotWhileItStaysOnForItsTime) {
  OnTheRoad r;
  auto* gun = r.player->handgun->get<game::tabancamk>();
  gun->olanmermi = 5;
  engine::Entity& flash = *gun->effect;

  gun->sıkma();
  const int first = flash_frames(r, flash, 12);
  EXPECT_GE(first, 2);
  EXPECT_LE(first, 3);
  EXPECT_TRUE(flash.active_self()) << "the flash's own time is not cut short";

  // A second shot into nothing while the flash is still on shows it again.
  gun->sıkma();
  const int second = flash_frames(r, flash, 12);
  EXPECT_GE(second, 2);
  EXPECT_LE(second, 3);
}

// True if `rect` reaches into the middle 60 % of the screen, across and down.
bool enters_the_middle(const engine::UiRect::Pixels& rect, engine::Vec2 screen) {
  const engine::Vec2 lo{screen.x * 0.2f, screen.y * 0.2f}, hi{screen.x * 0.8f, screen.y * 0.8f};
  return rect.min.x < hi.x && rect.max.x > lo.x && rect.min.y < hi.y && rect.max.y > lo.y;
}

float strongest(engine::Entity& wash) {
  float a = 0;
  for (auto* image : wash.get_all_in_children<engine::Image>()) a = std::max(a, image->color.a);
  return a;
}

TEST(LootWash, AnAmmoPickUpGlowsAtTheEdgesOnlyAndFadesWithinAThirdOfASecond) {
  OnTheRoad r([](engine::Scene& scene) {
    scene.instantiate(content::ammo_template(scene.engine()),
                      {content::road::kRoadCenterX, content::road::kRoadSurfaceY + 1, -185});
  });
  engine::Entity& wash = *r.player->handgunammoefekt;
  int frames = 0;
  while (!wash.active_self() && frames++ < 120) r.step60();
  ASSERT_TRUE(wash.active_self()) << "the player ran over the pick-up";
  r.step60();
  EXPECT_GT(strongest(wash), 0.1f);

  for (engine::Vec2 screen : {engine::Vec2{1280, 720}, {2400, 1080}, {720, 1280}})
    for (auto* image : wash.get_all_in_children<engine::Image>())
      EXPECT_FALSE(enters_the_middle(image->entity().get<engine::UiRect>()->pixels(screen), screen))
          << screen.x << "x" << screen.y;

  r.step60(18);
  EXPECT_TRUE(wash.active_self()) << "the pick-up keeps its effect on for its time";
  EXPECT_EQ(strongest(wash), 0);
}

}  // namespace
