// The marks at the crosshair on the real road: a handgun shot tells a body hit, a head hit, a
// critical and a kill apart, and a miss shows none of them.
#include <gtest/gtest.h>

#include <string>

#include "content/hud/marks.h"
#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/scene.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/tabancamk.h"
#include "tests/content/bare_road_start.h"
#include "tests/content/run_world.h"

namespace {

using content::hud::HitMark;
using testing_support::RunWorld;

constexpr int kRoad = 96;

struct Shot {
  const char* name;
  bool level;  // the view tilted up to level, onto the head
  float distance;
  int damage;
  float critic;
  bool marks[content::hud::kHitMarks];  // by HitMark: body, head, critical, kill
};

TEST(HitMarks, EachShotShowsWhatItDidAtTheCrosshair) {
  const Shot shots[] = {
      {"body", false, 20, 10, 0, {true, false, false, false}},
      {"head", true, 20, 10, 0, {false, true, false, false}},
      {"critical", true, 20, 10, 100, {false, true, true, true}},
      {"kill", false, 20, 500, 0, {false, false, false, true}},
      {"miss", false, 0, 10, 0, {false, false, false, false}},
  };
  for (const Shot& s : shots) {
    SCOPED_TRACE(s.name);
    RunWorld w;
    auto* player = &testing_support::start_bare_road(w, kRoad);
    engine::Entity& camera = *player->fpsCamera;
    if (s.level) camera.set_local_rotation(engine::Quat::euler({0, 0, 0}));
    if (s.distance > 0) {
      const engine::Vec3 eye = camera.position();
      w.scene().instantiate(content::zombie_template(w.engine), {eye.x, 0, eye.z - s.distance});
    }
    w.step(2);
    auto* gun = player->handgun->get<game::tabancamk>();
    gun->olanmermi = 5;
    gun->range = 100;
    gun->damage = s.damage;
    gun->critic = s.critic;
    gun->sıkma();
    w.step(2);

    auto& watch = *w.scene().all<content::hud::HitWatch>()[0];
    for (int m = 0; m < content::hud::kHitMarks; ++m)
      EXPECT_EQ(watch.marks[m]->state() == content::hud::kHitMarkNames[m], s.marks[m])
          << content::hud::kHitMarkNames[m];
  }
}

}  // namespace
