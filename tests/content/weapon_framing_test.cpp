// The weapon in hand on every shape of screen: held where no HUD button or panel covers it and
// off the road ahead round the crosshair.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/look/camera_view.h"
#include "engine/look/drawn_pose.h"
#include "engine/look/model.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/bare_road_start.h"
#include "tests/content/run_world.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Box = engine::UiRect::Pixels;
using testing_support::RunWorld;

// Projects each weapon and the HUD to pixel rectangles on four screen shapes and checks that they
// keep apart. Each screen gets a fresh world with its size set before the run starts, and its HUD
// boxes are collected once. Each weapon is then switched on, stepped, measured and switched off
// again, so no two are measured together.
constexpr int kRoad = 95;

bool overlap(const Box& a, const Box& b) {
  // The comparisons are strict, so boxes that only share an edge do not overlap: with one ending
  // at x 10 and the other starting there, 10 < 10 is false.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The screen box of `weapon`'s model at rest, as the camera shows it.
Box screen_box(const engine::Entity& weapon, const engine::CameraView& view,
               const engine::DrawnPoses& drawn, Vec2 screen) {
  std::vector<engine::PosedPart> parts;
  weapon.get<engine::Model>()->pose(0, RunWorld::kFrame, parts);
  const engine::Mat4 world = drawn.world_matrix(weapon);
  // The box starts inside out, so the first projected corner sets both its min and its max.
  Box box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (const engine::PosedPart& p : parts)
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) {
          // Each part is a unit cube with corners at plus and minus 0.5: its own transform places
          // it in the model, the weapon's matrix in the world, and the camera on the screen.
          const auto px = engine::world_to_screen(
              view, world.transform_point(p.transform.transform_point({x, y, z})), screen);
          EXPECT_TRUE(px);
          // A corner that does not project has already failed the test; skipping it avoids reading
          // an empty result.
          if (!px) continue;
          box.min = {std::min(box.min.x, px->x), std::min(box.min.y, px->y)};
          box.max = {std::max(box.max.x, px->x), std::max(box.max.y, px->y)};
        }
  return box;
}

// The run HUD's touch targets and ammunition panels (the death screen's aside).
std::vector<std::pair<std::string, Box>> hud_boxes(engine::Scene& scene, Vec2 screen) {
  std::vector<std::pair<std::string, Box>> out;
  for (engine::UiRect* r : scene.all<engine::UiRect>()) {
    const engine::Entity& e = r->entity();
    bool on_hud = e.root().name == "Canvas";
    // The walk starts at the element itself, so one name match anywhere up to the root rules it
    // out.
    for (const engine::Entity* x = &e; x; x = x->parent())
      on_hud = on_hud && x->name != "ölümekrani";
    const bool panel = e.name.ends_with("ammo");
    if (on_hud && (panel || e.get<engine::Button>())) out.push_back({e.name, r->pixels(screen)});
  }
  return out;
}

TEST(WeaponFraming, NoHudElementCoversTheWeaponAndTheRoadAheadStaysClear) {
  for (Vec2 screen : {Vec2{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}}) {
    RunWorld w;
    w.engine.set_screen_size(screen);
    auto& player = testing_support::start_bare_road(w, kRoad);
    w.step(2);
    const auto hud = hud_boxes(w.scene(), screen);
    // With an empty list the overlap loop below would pass without checking anything.
    ASSERT_GE(hud.size(), 10u);
    // Round the crosshair, down to the road a few car lengths ahead.
    const Box ahead{{screen.x * 0.4f, screen.y * 0.3f}, {screen.x * 0.6f, screen.y * 0.7f}};
    for (const char* name : {"handgun", "shotgun", "uzi"}) {
      SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)) + " " +
                   name);
      engine::Entity& weapon = *player.fpsCamera->find(name);
      weapon.set_active(true);
      w.step();
      // Taken after the step that shows the weapon, and shared by the view and the box so that
      // both use the same poses.
      const engine::DrawnPoses drawn(w.scene());
      const engine::CameraView view =
          engine::make_camera_view(*player.fpsCamera->get<engine::Camera>(), screen, drawn);
      const Box gun = screen_box(weapon, view, drawn, screen);
      weapon.set_active(false);
      // On a 1280 by 720 screen the clear area runs from x 512 to 768 and from y 216 to 504.
      EXPECT_FALSE(overlap(gun, ahead)) << "over the road ahead";
      for (const auto& [hud_name, box] : hud) {
        EXPECT_FALSE(overlap(gun, box)) << "under " << hud_name;
      }
    }
  }
}

}  // namespace
