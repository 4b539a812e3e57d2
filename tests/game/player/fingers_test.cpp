// The player's fingers beside the on-screen buttons: the finger on a button belongs to the UI;
// one thumb steers while the other fires.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "tests/game/player/player_rig.h"

namespace {

using testing_support::PlayerRig;

struct FireButtonRig : PlayerRig {
  FireButtonRig() {
    engine::UiSystem::install(w.engine);
    engine::Entity& fire = w.scene().create("fire");
    auto& rect = fire.add<engine::UiRect>();
    rect.anchor_min = rect.anchor_max = {0, 0};  // pixels on the 1280x720 reference screen
    rect.offset_min = {1000, 500};
    rect.offset_max = {1200, 700};
    fire.add<engine::Button>();
    w.scene().flush_loads();
  }
};

TEST(PlayerFingers, AThumbHeldOnTheFireButtonLeavesSteeringAndViewToTheOther) {
  FireButtonRig p;
  p.player->touchSensivity = 1;
  engine::Input& in = p.w.engine.input();
  in.touch_down(0, {1100, 600});  // the fire thumb goes down first
  p.step();
  in.touch_down(1, {400, 300});
  p.step();
  in.touch_move(0, {1060, 610});  // the fire thumb slides, and is the pointer as well
  in.pointer_move({-40, 10}, 0);
  in.touch_move(1, {520, 300});  // the steering thumb drags 120 pixels right
  p.step();
  EXPECT_EQ(p.anim->get_float("YatayHareket"), 120);
  EXPECT_NEAR(p.camera->local_rotation().to_euler().x, 0, 1e-3f) << "the view does not tilt";
}

}  // namespace
