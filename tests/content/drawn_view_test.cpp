// The view as drawn in the run, beside the camera the shots use: a jump tips the drawn view so
// the horizon visibly drops and comes back, while the real camera only rises.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/look/camera_view.h"
#include "engine/look/drawn_pose.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/bare_road_start.h"
#include "tests/content/run_world.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using testing_support::RunWorld;

constexpr int kRoad = 93;
// One size serves the engine, the camera views and the projection, so every horizon height below
// is in pixels of the same 1280 by 720 screen.
constexpr Vec2 kScreen{1280, 720};

// Where the horizon straight ahead crosses the screen's height: a point far down the road at the
// eye's own height.
float horizon_y(const engine::CameraView& view) {
  // Dropping the vertical part and normalizing again puts the point 800 units off at eye level,
  // whatever the tilt. The result therefore changes when the view tips, but not when the eye only
  // moves up or down.
  Vec3 ahead = view.forward;
  ahead.y = 0;
  const auto p = engine::world_to_screen(view, view.position + normalize(ahead) * 800, kScreen);
  EXPECT_TRUE(p);
  // EXPECT_TRUE above lets the test run on, so a point that does not project gives 0 here instead
  // of reading an empty result.
  return p ? p->y : 0;
}

struct Travel {
  // The limits start inside out, so the first add() sets all four.
  float drawn_low = 1e9f, drawn_high = -1e9f, real_low = 1e9f, real_high = -1e9f;
  void add(float drawn, float real) {
    drawn_low = std::min(drawn_low, drawn);
    drawn_high = std::max(drawn_high, drawn);
    real_low = std::min(real_low, real);
    real_high = std::max(real_high, real);
  }
};

struct JumpCase {
  const char* name;
  std::function<void(engine::Scene&)> road;
  bool press_space;
};

TEST(DrawnView, AJumpMovesTheDrawnHorizonWhileTheShotsCameraKeepsIt) {
  const JumpCase cases[] = {
      {"over a bus",
       [](engine::Scene& scene) {
         scene.instantiate(content::engel_template(scene.engine()),
                           {content::road::kRoadCenterX, 7.58f, -200});
       },
       false},
      {"Space on the bare road", {}, true},
  };
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(c.name);
    RunWorld w;
    w.engine.set_screen_size(kScreen);
    auto& player = testing_support::start_bare_road(w, kRoad, c.road);
    w.step(4);
    const engine::Camera& camera = *player.fpsCamera->get<engine::Camera>();
    // Taken without drawn poses, before any jump: the level both the rise and the return are
    // measured against.
    const float rest = horizon_y(engine::make_camera_view(camera, kScreen));
    if (c.press_space) w.engine.input().key_down(engine::Key::Space);
    Travel t;
    bool jumped = false;
    for (int i = 0; i < 150; ++i) {
      w.step();
      // Latched, since either sign may last only some frames. Space does not play the "ziplama"
      // clip, so a camera more than 1 above its parent counts as a jump too.
      jumped =
          jumped || player.anim->state() == "ziplama" || player.fpsCamera->local_position().y > 1;
      // The poses are built anew after each step, and the same camera is then measured with and
      // without them.
      const engine::DrawnPoses drawn(w.scene());
      t.add(horizon_y(engine::make_camera_view(camera, kScreen, drawn)),
            horizon_y(engine::make_camera_view(camera, kScreen)));
    }
    EXPECT_TRUE(jumped);
    // Screen y grows downwards, so a dropping horizon gives a larger number: from a rest of 300 it
    // would have to reach 340. The next check keeps it from going more than a pixel above rest.
    EXPECT_GE(t.drawn_high - rest, 40) << "the drawn horizon drops as the view rises";
    EXPECT_NEAR(t.drawn_low, rest, 1);
    EXPECT_LT(t.real_high - t.real_low, 2) << "the shots' camera does not tip";
    const engine::DrawnPoses after(w.scene());
    EXPECT_NEAR(horizon_y(engine::make_camera_view(camera, kScreen, after)), rest, 0.5f)
        << "and it is level again on the road";
  }
}

}  // namespace
