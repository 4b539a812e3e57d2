// Running, steering, looking and jumping: what one frame tick leaves on the body, the camera and
// the animation controller.
#include <gtest/gtest.h>

#include "tests/game/player/player_rig.h"

namespace {

using engine::Vec3;
using testing_support::PlayerRig;

TEST(PlayerRun, EveryTickLeavesForwardSpeedAndNoFallWhateverPhysicsDid) {
  for (float runspeed : {150.0f, 175.0f, 200.0f}) {
    SCOPED_TRACE(runspeed);
    PlayerRig p;
    p.body->use_gravity = true;
    p.body->drag = 0.5f;
    p.player->runspeed = runspeed;
    p.step();
    for (Vec3 v : {Vec3{3, 7, 12}, Vec3{-2, -40, 0}}) {
      p.body->set_velocity(v);
      p.step();
      EXPECT_EQ(p.body->velocity().y, 0);
      EXPECT_EQ(p.body->velocity().z, -runspeed / 5);
      // Sideways is only what physics left of it: same sign, damped, not reset.
      EXPECT_GT(p.body->velocity().x * v.x, 0);
      EXPECT_LE(std::abs(p.body->velocity().x), std::abs(v.x));
    }
  }
}

struct DragCase {
  float sensitivity;
  std::vector<float> drags;  // x movement of each finger's first frame of moving, in order
  float steer;
};

TEST(PlayerSteer, FirstTouchDragIsScaledAndClamped) {
  const DragCase cases[] =
      {
          {1, {300}, 250},      {1, {-400}, -250}, {1, {120}, 120},    {1, {0}, 0},
          {2, {300}, 500},      {2, {-100}, -200}, {0.5f, {600}, 125}, {1, {}, 0},
          {1, {0, 180}, 0},  // a finger held still while a second one drags: only the first counts
          {1, {-90, 180}, -90},
      };
  for (const DragCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "sens " << c.sensitivity << " first drag "
                                    << (c.drags.empty() ? 0 : c.drags[0]));
    PlayerRig p;
    p.player->touchSensivity = c.sensitivity;
    for (int id = 0; id < static_cast<int>(c.drags.size()); ++id)
      p.w.engine.input().touch_down(id, {500.0f + id * 100, 300});
    p.step();
    for (int id = 0; id < static_cast<int>(c.drags.size()); ++id)
      p.w.engine.input().touch_move(id, {500.0f + id * 100 + c.drags[id], 300});
    p.step();
    EXPECT_EQ(p.anim->get_float("YatayHareket"), c.steer);
    // The force waits for the next physics step: runspeed x steer along the player's right.
    const Vec3 expected = p.entity->right() * (150 * c.steer);
    EXPECT_FLOAT_EQ(p.body->pending_force().x, expected.x);
    EXPECT_NEAR(p.body->pending_force().z, expected.z, 1e-3f * std::abs(150 * c.steer) + 1e-6f);
  }
}

TEST(PlayerSteer, NoTouchLeavesSidewaysVelocityAlone) {
  PlayerRig p;
  p.step();
  p.body->set_velocity({4, 0, 0});
  p.step();
  EXPECT_EQ(p.anim->get_float("YatayHareket"), 0);
  EXPECT_EQ(p.body->pending_force(), Vec3{});
  EXPECT_FLOAT_EQ(p.body->velocity().x, 4);
}

// The player faces -Z, so its right is world -X, which is also the right of the view its camera
// shows: a drag to the right moves the player to the right of the screen.
TEST(PlayerSteer, DragRightMovesTowardsTheScreensRight) {
  PlayerRig p;
  p.body->drag = 5;
  const Vec3 start = p.entity->position();
  p.w.engine.input().touch_down(0, {600, 300});
  p.step();
  for (int i = 1; i <= 10; ++i) {
    p.w.engine.input().touch_move(0, {600.0f + 10 * i, 300});
    p.step();
  }
  p.step(20);
  const Vec3 moved = p.entity->position() - start;
  EXPECT_GT(engine::dot(moved, p.camera->right()), 0.1f);
  EXPECT_LT(moved.x, 0);
}

struct PitchCase {
  float start;       // camera's local pitch before the frame, degrees
  float pointer_dy;  // pointer movement in screen pixels (down is positive)
  float expected;    // pitch after the frame
};

TEST(PlayerLook, PitchIsUnwrappedAndClampedBetweenLevelAndThirtyDown) {
  const PitchCase cases[] = {
      {355, 0, 0}, {45, 0, 30},  {0, 10, 10}, {20, -5, 15},
      {0, -60, 0}, {25, 10, 30}, {10, 0, 10}, {30, -80, 0},
  };
  for (const PitchCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " moved " << c.pointer_dy);
    PlayerRig p;
    p.camera->set_local_rotation(engine::Quat::euler({c.start, 0, 0}));
    p.w.engine.input().pointer_move({0, c.pointer_dy});
    p.step();
    const Vec3 e = p.camera->local_rotation().to_euler();
    const float pitch = e.x > 180 ? e.x - 360 : e.x;
    EXPECT_NEAR(pitch, c.expected, 1e-3f);
    EXPECT_NEAR(std::fmod(e.y + 1, 360.0f), 1, 1e-3f);
    EXPECT_NEAR(std::fmod(e.z + 1, 360.0f), 1, 1e-3f);
  }
}

TEST(PlayerJump, SpaceGivesOneImpulseOnTheFrameItWentDownOnlyOnTheGround) {
  PlayerRig p;
  p.step();
  p.w.engine.input().key_down(engine::Key::Space);
  p.step();
  EXPECT_EQ(p.body->pending_impulse(), Vec3{}) << "not on the ground";
  p.w.engine.input().key_up(engine::Key::Space);
  p.step();

  p.player->onGtound = true;
  p.w.engine.input().key_down(engine::Key::Space);
  p.step();
  EXPECT_EQ(p.body->pending_impulse(), (Vec3{0, 10, 0}));
  p.step();  // still held: the impulse was applied and none is added
  EXPECT_EQ(p.body->pending_impulse(), Vec3{});
  p.w.engine.input().key_up(engine::Key::Space);
  p.w.engine.input().key_down(engine::Key::Space);
  p.step();
  EXPECT_EQ(p.body->pending_impulse(), (Vec3{0, 10, 0})) << "no cool-down";
}

TEST(PlayerGround, PlaneVolumesSetAndClearTheFlag) {
  PlayerRig p;
  engine::Entity& plane = p.trigger("Plane");
  engine::Entity& other = p.trigger("yol");
  p.player->on_trigger_enter(p.collider(plane));
  EXPECT_TRUE(p.player->onGtound);
  p.player->on_trigger_exit(p.collider(other));
  EXPECT_TRUE(p.player->onGtound);
  p.player->on_trigger_exit(p.collider(plane));
  EXPECT_FALSE(p.player->onGtound);
}

TEST(PlayerTick, ShowsHealthLogsAliveOrDeadAndPlaysTheRunningSound) {
  PlayerRig p;
  p.step();
  EXPECT_EQ(p.health->text, "100");
  EXPECT_EQ(p.w.log.count("hayattasın"), 1);
  EXPECT_TRUE(p.entity->get<engine::AudioSource>()->playing());
  p.player->currenthp = 97.5f;
  p.step();
  EXPECT_EQ(p.health->text, "97.5");
  p.player->öldümü = true;
  p.step(3);
  EXPECT_EQ(p.w.log.count("öldün"), 3);
  EXPECT_EQ(p.w.log.count("hayattasın"), 2);
  EXPECT_FALSE(p.overlay->active_self()) << "the overlay starts hidden";
}

}  // namespace
