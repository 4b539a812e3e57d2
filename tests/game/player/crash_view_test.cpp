// The view after a crash: eased back from the wall while the crash lasts, forward again after.
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "game/player/crash_view.h"
#include "tests/support/test_world.h"

namespace {

TEST(CrashView, EasesBackWhileCrashedAndReturnsAfter) {
  testing_support::TestWorld w;
  engine::Entity& player = w.scene().create("Player");
  auto& anim = player.add<engine::AnimController>();
  engine::Entity& camera = player.create_child("fpsCamera");
  camera.set_local_position({0, 0.66f, 0});
  auto& view = camera.add<game::CrashView>();
  view.anim = anim;
  w.scene().flush_loads();
  w.run_for(1);
  EXPECT_FLOAT_EQ(camera.local_position().z, 0);

  anim.set_bool("duvaracarpma", true);
  w.run_for(0.3f);
  const float halfway = camera.local_position().z;
  EXPECT_LT(halfway, -0.5f);
  EXPECT_GT(halfway, -2.5f);
  w.run_for(0.4f);
  EXPECT_FLOAT_EQ(camera.local_position().z, -3);
  EXPECT_FLOAT_EQ(camera.local_position().y, 0.66f);  // only the depth moves

  anim.set_bool("duvaracarpma", false);
  w.run_for(0.7f);
  EXPECT_FLOAT_EQ(camera.local_position().z, 0);
}

}  // namespace
