// The melee held under the camera: the axe turns with the view, its reach does not, so a swing
// takes a zombie in front of the player at road height whatever the view's pitch.
#include <gtest/gtest.h>

#include "content/scenes/player_builder.h"
#include "content/templates/templates.h"
#include "engine/input/input.h"
#include "game/enemies/enemycontroller.h"
#include "tests/content/templates/run_rig.h"

namespace {

using namespace content::road;
using testing_support::RunRig;

TEST(MeleeReach, ASwingTakesAZombieAheadAtEveryPitchOfTheView) {
  for (float pitch : {0.0f, 15.0f, 30.0f})
    for (float ahead : {1.0f, 1.8f, 2.8f}) {
      SCOPED_TRACE(testing::Message() << pitch << " degrees, " << ahead << " ahead");
      RunRig r(-300, 0, /*kinematic=*/true);
      engine::Entity& camera = r.player->create_child("fpsCamera");
      camera.set_local_position({0, content::player_rig::kEyeHeight, 0});
      camera.set_local_rotation(engine::Quat::euler({pitch, 0, 0}));
      engine::Entity& axe = content::add_melee(camera);
      r.w.scene().flush_loads();
      EXPECT_EQ(axe.parent(), &camera);

      engine::Entity& zombie =
          r.place(content::zombie_template(r.w.engine), {kChunkX, 0, -300 - ahead});
      auto& z = *zombie.get<game::enemycontroller>();
      z.espeed = 0;
      r.run_for(0.3f);
      EXPECT_EQ(z.head->local_scale(), engine::Vec3::one()) << "no swing, no hit";
      r.w.engine.input().mouse_button_down();
      r.run_for(0.5f);
      EXPECT_EQ(z.head->local_scale(), (engine::Vec3{0, 0, 0}));
    }
}

}  // namespace
