// A death as drawn in the run: the view shakes while the camera the shots use holds still, the
// axe drops out of sight with its reach left as it was, and the HUD dims under the death screen
// while its buttons stay as usable as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/look/camera_view.h"
#include "engine/look/drawn_pose.h"
#include "engine/look/model.h"
#include "engine/render/ui_dim.h"
#include "engine/ui/button.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/bare_road_start.h"
#include "tests/content/run_world.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing_support::RunWorld;

constexpr int kRoad = 94;
constexpr Vec2 kScreen{1280, 720};

float angle_between(engine::Quat a, engine::Quat b) {
  return std::acos(std::min(1.0f, dot(a * Vec3::forward(), b * Vec3::forward()))) * 57.29578f;
}

// The highest point of the axe's drawn model on the drawn view, in pixels from the top.
float axe_top(const engine::Entity& axe, const engine::Camera& camera,
              const engine::DrawnPoses& d) {
  std::vector<engine::PosedPart> parts;
  axe.get<engine::Model>()->pose(0, RunWorld::kFrame, parts);
  const engine::CameraView view = engine::make_camera_view(camera, kScreen, d);
  const engine::Mat4 world = d.world_matrix(axe);
  float top = 1e9f;
  for (const engine::PosedPart& p : parts)
    for (float x : {-0.5f, 0.5f})
      for (float y : {-0.5f, 0.5f})
        for (float z : {-0.5f, 0.5f}) {
          const auto px = engine::world_to_screen(
              view, world.transform_point(p.transform.transform_point({x, y, z})), kScreen);
          if (px) top = std::min(top, px->y);
        }
  return top;
}

float dim_over(const engine::Entity& e) {
  float most = 0;
  for (const engine::Entity* x = &e; x; x = x->parent())
    if (const auto* d = x->get<engine::UiDim>()) most = std::max(most, d->amount);
  return most;
}

TEST(CrashLook, TheDrawnViewShakesTheAxeDropsAndTheHudDims) {
  RunWorld w;
  w.engine.set_screen_size(kScreen);
  auto& player = testing_support::start_bare_road(w, kRoad);
  w.step(5);
  engine::Entity& camera_entity = *player.fpsCamera;
  const engine::Camera& camera = *camera_entity.get<engine::Camera>();
  engine::Entity& axe = *camera_entity.find("balta");
  engine::Entity& reach = *axe.find("vurusalani");
  ASSERT_LT(axe_top(axe, camera, engine::DrawnPoses(w.scene())), kScreen.y) << "in view alive";
  const engine::Quat aim = camera_entity.rotation();
  const Vec3 reach_local = player.entity().inverse_transform_point(reach.position());
  std::vector<engine::Button*> buttons = w.scene().all<engine::Button>();
  std::vector<bool> usable;
  for (engine::Button* b : buttons) usable.push_back(b->interactable);

  player.damage(100);
  float most_shake = 0;
  for (int i = 0; i < 45; ++i) {  // 0.9 s: before the death screen
    w.step();
    const engine::DrawnPoses drawn(w.scene());
    most_shake = std::max(most_shake,
                          angle_between(drawn.rotation(camera_entity), camera_entity.rotation()));
    EXPECT_LT(angle_between(camera_entity.rotation(), aim), 1e-3f) << "frame " << i;
  }
  EXPECT_GT(most_shake, 0.5f) << "degrees the drawn view shook";
  const engine::DrawnPoses drawn(w.scene());
  EXPECT_GT(axe_top(axe, camera, drawn), kScreen.y) << "the axe is below the screen";
  EXPECT_LT(length(player.entity().inverse_transform_point(reach.position()) - reach_local), 1e-3f);
  EXPECT_LT(angle_between(drawn.rotation(camera_entity), camera_entity.rotation()), 0.05f)
      << "the shake has died away";

  for (std::size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->interactable, usable[i]) << buttons[i]->entity().name;
    // The run's HUD dims; the death screen on it and the pause screen off it do not.
    const engine::Entity& e = buttons[i]->entity();
    bool on_hud = e.root().name == "Canvas";
    for (const engine::Entity* x = &e; x; x = x->parent())
      on_hud = on_hud && x->name != "ölümekrani";
    EXPECT_NEAR(dim_over(e), on_hud ? 1 : 0, 1e-3f) << buttons[i]->entity().name;
  }
}

}  // namespace
