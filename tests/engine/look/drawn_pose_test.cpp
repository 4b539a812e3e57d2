// A body that turns as it moves is drawn between its last two physics steps in both, and what
// hangs under it is drawn with it; a kinematic body, moved by the game, is drawn where it is.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/entity.h"
#include "engine/look/drawn_pose.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/test_world.h"

namespace {

using engine::Quat;
using engine::Vec3;

struct SpinningBody : testing::Test {
  testing_support::TestWorld w;
  engine::Entity* body = nullptr;
  engine::Entity* arm = nullptr;

  void SetUp() override {
    engine::PhysicsWorld::install(w.engine);
    body = &w.scene().create("body");
    arm = &body->create_child("arm");
    arm->set_local_position({0, 0, 2});
    auto& rb = body->add<engine::RigidBody>();
    rb.use_gravity = false;
    rb.angular_drag = 0;
    rb.set_velocity({5, 0, 0});
    rb.set_angular_velocity({0, 1, 0});  // a radian a second about Y
    w.scene().flush_loads();
  }
};

float angle_about_y(Quat q) {
  Vec3 f = q * Vec3::forward();
  return std::atan2(f.x, f.z);
}

TEST_F(SpinningBody, IsDrawnBetweenItsStepsInPlaceAndTurn) {
  w.step(10);  // 1/60 s frames: the last one ends a third into a step
  const float t = w.scene().fixed_step_fraction();
  ASSERT_NEAR(t, 1.0f / 3, 1e-3f);
  const auto& s = body->get<engine::RigidBody>()->last_step();
  ASSERT_TRUE(s.stepped);
  const engine::DrawnPoses drawn(w.scene());

  const Vec3 between = s.from_position + (s.to_position - s.from_position) * t;
  EXPECT_NEAR(drawn.position(*body).x, between.x, 1e-4f);
  EXPECT_LT(drawn.position(*body).x, body->position().x) << "drawn behind the rules";
  const float from = angle_about_y(s.from_rotation), to = angle_about_y(s.to_rotation);
  ASSERT_GT(to - from, 0.015f);
  EXPECT_NEAR(angle_about_y(drawn.rotation(*body)), from + (to - from) * t, 1e-3f);

  // The arm keeps its place on the drawn body, by position and by matrix alike.
  const Vec3 arm_drawn = drawn.position(*body) + drawn.rotation(*body) * Vec3{0, 0, 2};
  const Vec3 by_matrix = drawn.world_matrix(*arm).transform_point({});
  for (const Vec3& p : {drawn.position(*arm), by_matrix}) {
    EXPECT_NEAR(p.x, arm_drawn.x, 1e-4f);
    EXPECT_NEAR(p.z, arm_drawn.z, 1e-4f);
  }
}

TEST_F(SpinningBody, AKinematicBodyIsDrawnWhereItStands) {
  body->get<engine::RigidBody>()->is_kinematic = true;
  w.step(10);
  body->set_position(body->position() + Vec3{0.01f, 0, 0});  // moved by the game, per frame
  w.step(1);
  const engine::DrawnPoses drawn(w.scene());
  EXPECT_EQ(drawn.position(*body), body->position());
  EXPECT_EQ(drawn.position(*arm), arm->position());
}

}  // namespace
