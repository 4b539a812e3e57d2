// Rigid body motion: velocity writes, queued forces and impulses, axis locks, sleep, gravity,
// drag, kinematic bodies and the write-back of dynamic bodies to their entities.
#include <cmath>

#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::RigidBody;
namespace lock = engine::axis_lock;
constexpr float kDt = engine::Scene::kFixedStep;

class BodyMotion : public PhysicsTest {
 protected:
  // A free-floating sphere body, far from anything.
  RigidBody& floating(bool gravity = false, float mass = 1) {
    Entity& e = make("ball", {0, 10, 0});
    sphere(e, 0.5f);
    RigidBody& b = body(e, false, gravity);
    b.mass = mass;
    return b;
  }
};

TEST_F(BodyMotion, VelocityWriteTakesEffectAtOnce) {
  RigidBody& b = floating();
  step();
  b.set_velocity({1, 2, -3});
  EXPECT_EQ(b.velocity(), (Vec3{1, 2, -3}));
  step();
  Vec3 p = b.entity().position();
  EXPECT_NEAR(p.x, 1 * kDt, 1e-5f);
  EXPECT_NEAR(p.y, 10 + 2 * kDt, 1e-5f);
  EXPECT_NEAR(p.z, -3 * kDt, 1e-5f);
}

struct Push {
  const char* name;
  Vec3 force, impulse;
  float mass;
  float dv_first_step;  // change of velocity along X in the step after the push
};

class QueuedPushes : public BodyMotion, public ::testing::WithParamInterface<Push> {};

TEST_P(QueuedPushes, ActAtTheNextStepAndAreThenCleared) {
  const Push& p = GetParam();
  RigidBody& b = floating(false, p.mass);
  step();
  b.add_force(p.force);
  b.add_impulse(p.impulse);
  EXPECT_EQ(b.velocity(), Vec3{}) << "nothing acts before the step";
  step();
  EXPECT_NEAR(b.velocity().x, p.dv_first_step, 1e-5f);
  EXPECT_EQ(b.pending_force(), Vec3{});
  EXPECT_EQ(b.pending_impulse(), Vec3{});
  step();
  EXPECT_NEAR(b.velocity().x, p.dv_first_step, 1e-5f) << "a push acts in one step only";
}

INSTANTIATE_TEST_SUITE_P(
    Pushes, QueuedPushes,
    ::testing::Values(Push{"impulse", {}, {4, 0, 0}, 2, 2.0f},
                      Push{"force", {50, 0, 0}, {}, 2, 50 / 2.0f * kDt},
                      Push{"both", {50, 0, 0}, {4, 0, 0}, 2, 2.0f + 50 / 2.0f * kDt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BodyMotion, ImpulseBeforeAVelocityWriteInTheSameTickStillActs) {
  RigidBody& b = floating();
  step();
  // The jump then the run step of one frame tick: the write zeroes Y, the impulse comes later.
  b.add_impulse({0, 10, 0});
  b.set_velocity({0, 0, -30});
  step();
  EXPECT_NEAR(b.velocity().y, 10, 1e-4f);
  EXPECT_NEAR(b.velocity().z, -30, 1e-4f);
}

struct Locks {
  int locks;
  bool frozen[3];  // position X, Y, Z
};

class AxisLocks : public BodyMotion, public ::testing::WithParamInterface<Locks> {};

TEST_P(AxisLocks, FrozenAxesAllowNoMotionFromAnySource) {
  const Locks& l = GetParam();
  RigidBody& b = floating(/*gravity=*/true);
  b.angular_drag = 0;
  b.set_axis_locks(l.locks);
  step();
  const Vec3 start = b.entity().position();
  const engine::Quat turn = b.entity().rotation();
  for (int i = 0; i < 20; ++i) {
    b.set_velocity({3, 4, -5});
    b.set_angular_velocity({1, 2, 3});
    b.add_force({10, 10, 10});
    b.add_impulse({1, 1, 1});
    step();
  }
  const Vec3 end = b.entity().position();
  const float start_axes[] = {start.x, start.y, start.z};
  const float end_axes[] = {end.x, end.y, end.z};
  for (int axis = 0; axis < 3; ++axis) {
    if (l.frozen[axis])
      EXPECT_EQ(end_axes[axis], start_axes[axis]) << "axis " << axis;
    else
      EXPECT_NE(end_axes[axis], start_axes[axis]) << "axis " << axis;
  }
  if ((l.locks & lock::kRotation) == lock::kRotation) {
    EXPECT_EQ(b.entity().rotation(), turn);
    EXPECT_EQ(b.angular_velocity(), Vec3{});
  }
}

// The lock sets the player uses: obstacle contact, free running, obstacle jump, wall or death.
INSTANTIATE_TEST_SUITE_P(
    PlayerLockSets, AxisLocks,
    ::testing::Values(Locks{10, {true, false, true}}, Locks{116, {false, true, false}},
                      Locks{118, {true, true, false}}, Locks{122, {true, false, true}}),
    [](const auto& info) { return "locks" + std::to_string(info.param.locks); });

TEST_F(BodyMotion, ALockChangeTakesEffectAtOnce) {
  RigidBody& b = floating();
  step();
  b.set_velocity({3, 4, 5});
  b.set_axis_locks(lock::kPositionX | lock::kPositionZ);
  EXPECT_EQ(b.velocity(), (Vec3{0, 4, 0}));
  b.set_axis_locks(0);
  EXPECT_EQ(b.velocity(), (Vec3{0, 4, 0})) << "unlocking gives nothing back";
  b.set_velocity({3, 4, 5});
  EXPECT_EQ(b.velocity(), (Vec3{3, 4, 5}));
}

TEST_F(BodyMotion, ABodyFrozenForLongMovesTheMomentItIsFreed) {
  Entity& ground = make("ground", {0, -0.5f, 0});
  box(ground, {20, 1, 20});
  Entity& player = make("player", {0, 1, 0});
  capsule(player, 0.5f, 2);
  RigidBody& b = body(player);
  b.set_axis_locks(122);  // dead against a wall
  step(500);              // ten seconds, far past any sleeping time
  Vec3 before = player.position();
  b.set_axis_locks(116);  // revived
  b.set_velocity({0, 0, -30});
  step();
  EXPECT_NEAR(player.position().z, before.z - 30 * kDt, 1e-3f);
}

TEST_F(BodyMotion, GravityPullsOnlyBodiesThatUseIt) {
  RigidBody& falls = floating(true);
  Entity& other = make("other", {10, 10, 0});
  sphere(other, 0.5f);
  body(other, false, /*gravity=*/false);
  step(50);
  EXPECT_NEAR(falls.velocity().y, -9.81f, 0.05f);
  EXPECT_EQ(other.position().y, 10);
}

TEST_F(BodyMotion, DragTakesTheSameShareOfSpeedEachStep) {
  RigidBody& b = floating();
  b.drag = 2;
  step();
  b.set_velocity({10, 0, 0});
  step();
  EXPECT_NEAR(b.velocity().x, 10 / (1 + 2 * kDt), 1e-3f);
  step();
  EXPECT_NEAR(b.velocity().x, 10 / ((1 + 2 * kDt) * (1 + 2 * kDt)), 1e-3f);
}

// The run: a capsule body on a ground box, its velocity written every frame tick.
class Runner : public engine::ComponentOf<Runner> {
 public:
  float speed = 30;
  void update() override {
    auto* b = get<RigidBody>();
    Vec3 v = b->velocity();
    b->set_velocity({v.x, 0, -speed});
  }
};

TEST_F(BodyMotion, ACapsuleRunningOnGroundStaysOnItAtTheWrittenSpeed) {
  Entity& ground = make("ground", {0, -0.5f, -500});
  box(ground, {20, 1, 1200});
  Entity& player = make("player", {0, 1, 0});
  capsule(player, 0.5f, 2);
  body(player).set_axis_locks(lock::kRotation);
  player.add<Runner>();
  record(player);
  world.step(1, 1.0f / 60);
  const float z0 = player.position().z;
  const double t0 = world.engine.time().now;
  world.run_for(10, 1.0f / 60);
  const float elapsed = static_cast<float>(world.engine.time().now - t0);
  EXPECT_NEAR(player.position().y, 1, 0.02f) << "neither sinks nor floats";
  EXPECT_NEAR(player.position().x, 0, 1e-3f);
  // Frame ticks and fixed steps do not line up, so allow one step of travel either way.
  EXPECT_NEAR(z0 - player.position().z, 30 * elapsed, 30 * kDt);
  std::vector<std::string> changes;
  for (const auto& line : take_log())
    if (line.find("stay") == std::string::npos) changes.push_back(line);
  EXPECT_EQ(changes, std::vector<std::string>{"player: contact enter ground"});
}

// A fling: a body many times faster than its own width per step, its height frozen, thrown at
// a wall standing flush on the ground. It must stop at the wall's face, not slip under it.
TEST_F(BodyMotion, AFastBodyStopsAtAWallInsteadOfPassingThrough) {
  Entity& ground = make("ground", {0, -0.5f, -500});
  box(ground, {200, 1, 1200});
  Entity& wall = make("wall", {32, 3, -500});
  box(wall, {40, 6, 1200});
  Entity& player = make("player", {0, 1, 0});
  capsule(player, 0.5f, 2);
  RigidBody& b = body(player);
  b.mass = 10;
  b.drag = 5;
  b.set_axis_locks(lock::kPositionY | lock::kRotation);
  step();
  for (int i = 0; i < 200; ++i) {
    b.add_force({i < 20 ? 40000.0f : 0.0f, 0, 0});
    step();
    ASSERT_LT(player.position().x, 12) << "step " << i;
  }
  EXPECT_GT(player.position().x, 11) << "it did reach the wall";
}

TEST_F(BodyMotion, AKinematicBodyFollowsItsEntityAndIgnoresVelocity) {
  Entity& z = make("zombie", {0, 0, 0});
  RigidBody& b = body(z, /*kinematic=*/true);
  Entity& part = make("part", {0, 1, 0}, &z);
  box(part, {1, 1, 1});
  step();
  b.set_velocity({0, 0, 100});
  b.add_impulse({0, 0, 100});
  z.set_position({5, 0, 0});
  step();
  EXPECT_EQ(z.position(), (Vec3{5, 0, 0}));
  auto hit = physics->raycast({{5, 1, -5}, {0, 0, 1}}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &part);
}

TEST_F(BodyMotion, ADynamicBodyCarriesItsChildrenAndCanBePlacedByTheGame) {
  RigidBody& b = floating();
  Entity& child = make("hand", {1, 0, 0}, &b.entity());
  sphere(child, 0.2f);
  step();
  b.set_velocity({0, 0, 5});
  step(10);
  EXPECT_NEAR(child.position().z, 5 * 10 * kDt, 1e-4f);
  EXPECT_NEAR(child.position().x, 1, 1e-5f);
  // The game puts the body somewhere else; it goes there and keeps its speed.
  b.entity().set_position({0, 50, 0});
  step();
  EXPECT_NEAR(b.entity().position().z, 5 * kDt, 1e-4f);
  EXPECT_NEAR(b.velocity().z, 5, 1e-4f);
}

TEST_F(BodyMotion, AKinematicBodyMadeDynamicFallsFromTheNextStep) {
  Entity& z = make("zombie", {0, 5, 0});
  RigidBody& b = body(z, /*kinematic=*/true);
  capsule(z, 0.3f, 1.8f);
  step(5);
  EXPECT_EQ(z.position().y, 5);
  b.is_kinematic = false;
  step(25);
  EXPECT_LT(z.position().y, 4);
  b.is_kinematic = true;  // and back: it stays where it fell
  step();
  Vec3 p = z.position();
  step(5);
  EXPECT_EQ(z.position(), p);
}

TEST_F(BodyMotion, AnInactiveBodyStandsStillAndResumesWithItsVelocity) {
  RigidBody& b = floating();
  step();
  b.set_velocity({0, 0, 2});
  b.entity().set_active(false);
  step(10);
  EXPECT_EQ(b.entity().position().z, 0);
  EXPECT_EQ(b.velocity(), (Vec3{0, 0, 2}));
  b.entity().set_active(true);
  step();
  EXPECT_NEAR(b.entity().position().z, 2 * kDt, 1e-5f);
}

}  // namespace
}  // namespace physics_test
