// World transforms through parents, turning about a local axis, and the Euler view.
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

using engine::Quat;
using engine::Vec3;
using testing_support::TestWorld;

void expect_near(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4);
  EXPECT_NEAR(a.y, b.y, 1e-4);
  EXPECT_NEAR(a.z, b.z, 1e-4);
}

// Scale applies first, then rotation, then position: (1, 0, 1) doubles to (2, 0, 2), turns to (-2,
// 0, -2) and moves to (-2, 0, -12). Setting a world position runs backwards: (0, 4, 0) less the
// parent's position is (0, 4, 10), turned back (0, 4, -10), halved (0, 2, -5).
TEST(Transform, ChildFollowsParentPositionRotationAndScale) {
  TestWorld w;
  auto& parent = w.scene().create("p");
  parent.set_local_position({0, 0, -10});
  parent.set_local_rotation(Quat::axis_angle(Vec3::up(), 180));  // faces -Z, like the player
  parent.set_local_scale({2, 2, 2});
  auto& child = parent.create_child("c");
  child.set_local_position({1, 0, 1});
  expect_near(child.position(), {-2, 0, -12});
  expect_near(parent.forward(), {0, 0, -1});
  expect_near(parent.right(), {-1, 0, 0});
  child.set_position({0, 4, 0});
  expect_near(child.local_position(), {0, 2, -5});
  expect_near(parent.inverse_transform_point(parent.transform_point({3, 1, 2})), {3, 1, 2});
}

TEST(Transform, PositivePitchTiltsTheViewDown) {
  TestWorld w;
  auto& cam = w.scene().create("cam");
  cam.rotate_local(Vec3::right(), 30);
  EXPECT_LT(cam.forward().y, 0);
  EXPECT_NEAR(cam.local_rotation().to_euler().x, 30, 1e-3);
}

struct EulerCase {
  float pitch;
  float reported;
};

TEST(Transform, PitchIsReportedInZeroTo360) {
  for (EulerCase c : {EulerCase{-5, 355}, {45, 45}, {0, 0}, {-90 + 1, 271}, {80, 80}}) {
    Vec3 e = Quat::axis_angle(Vec3::right(), c.pitch).to_euler();
    EXPECT_NEAR(e.x, c.reported, 1e-3) << c.pitch;
    // Yaw may come back as just under 360 instead of 0. Shifting by 1 around the modulo makes both
    // pass: 359.9999 becomes -0.0001.
    EXPECT_NEAR(std::fmod(e.y + 1, 360.0f) - 1, 0, 1e-3) << c.pitch;
  }
}

// Compares what the rotations do to a vector, since different angles or quaternions of opposite
// sign can describe the same rotation.
TEST(Transform, EulerRoundTrips) {
  for (Vec3 d : {Vec3{10, 20, 30}, Vec3{350, 90 - 1, 5}, Vec3{0, 180, 0}, Vec3{300, 45, 270}}) {
    Quat q = Quat::euler(d);
    Quat back = Quat::euler(q.to_euler());
    Vec3 v{0.3f, -0.5f, 0.8f};
    expect_near(q * v, back * v);
  }
}

TEST(Transform, FromToTurnsOneDirectionOntoAnother) {
  // Includes the opposite and the same direction, where the cross product is zero and gives no
  // axis, and (1, 1, 0), which isn't unit length.
  for (Vec3 to : {Vec3{0, 1, 0}, Vec3{0, 0, -1}, Vec3{1, 1, 0}, Vec3{0, 0, 1}}) {
    Quat q = Quat::from_to(Vec3::forward(), to);
    expect_near(q * Vec3::forward(), engine::normalize(to));
  }
}

}  // namespace
