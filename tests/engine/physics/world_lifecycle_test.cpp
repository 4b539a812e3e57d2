// Colliders and bodies enter the world with their entities and leave with them: templates stay
// out, copies come in at their own place, destruction takes them out at the end of the frame.
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using engine::Ray;

// Comes down through the origin from y = 10. With the length of 20 used below it reaches y = -10.
const Ray kDown{{0, 10, 0}, {0, -1, 0}};

class WorldLifecycle : public PhysicsTest {
 protected:
  // Builds a kinematic root with a capsule and a child hand that has a trigger but no body of its
  // own. The hand spans x from 0.3 to 0.7, so a ray straight down through the root's centre passes
  // beside it and strikes the capsule.
  Entity& zombie_template() {
    return world.engine.templates().get_or_build("zombie", [](Entity& e) {
      e.add<engine::RigidBody>().is_kinematic = true;
      e.add<engine::CapsuleCollider>();
      Entity& hand = e.create_child("hand");
      hand.set_local_position({0.5f, 0, 0});
      auto& trigger = hand.add<engine::SphereCollider>();
      trigger.set_radius(0.2f);
      trigger.set_trigger(true);
    });
  }
};

TEST_F(WorldLifecycle, ATemplateIsNotInTheWorldItsCopiesAreWhereTheyArePut) {
  Entity& templ = zombie_template();
  world.scene().flush_loads();
  EXPECT_FALSE(physics->raycast(kDown, 20)) << "templates never load";
  Entity& copy = world.scene().instantiate(templ, {3, 0, 0});
  // Cast with no flush or step after instantiate, so the copy must be in the physics world as soon
  // as it is made.
  auto hit = physics->raycast({{3, 10, 0}, {0, -1, 0}}, 20);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->entity, &copy);
  EXPECT_EQ(hit->collider->attached_body(), copy.get<engine::RigidBody>());
  Collider* hand = copy.find("hand")->get<Collider>();
  // The hand finds its body by going up to the copy's root. It has to be the copy's own body, not
  // the one in the template the hand was copied from.
  EXPECT_EQ(hand->attached_body(), copy.get<engine::RigidBody>());
  EXPECT_TRUE(hand->is_trigger());
}

TEST_F(WorldLifecycle, CopiesAreIndependentOfEachOtherAndOfTheTemplate) {
  Entity& templ = zombie_template();
  Entity& a = world.scene().instantiate(templ, {0, 0, 0});
  Entity& b = world.scene().instantiate(templ, {3, 0, 0});
  // Only this copy's capsule is switched off. The checks that follow would fail if the flag were
  // shared with the template or with b.
  a.get<Collider>()->set_enabled(false);
  EXPECT_TRUE(templ.get<Collider>()->enabled());
  EXPECT_FALSE(physics->raycast(kDown, 20));
  EXPECT_EQ(physics->raycast({{3, 10, 0}, {0, -1, 0}}, 20)->entity, &b);
  // A copy of a live copy starts as the original stands, and is again its own.
  Entity& c = world.scene().instantiate(a, {6, 0, 0});
  // The disabled state is copied from a along with the rest. Enabling it on c must then leave a as
  // it was, which the last ray, straight down on a, checks.
  EXPECT_FALSE(c.get<Collider>()->enabled());
  c.get<Collider>()->set_enabled(true);
  EXPECT_EQ(physics->raycast({{6, 10, 0}, {0, -1, 0}}, 20)->entity, &c);
  EXPECT_FALSE(physics->raycast(kDown, 20));
}

TEST_F(WorldLifecycle, DestructionTakesCollidersOutAtTheEndOfTheFrame) {
  Entity& copy = world.scene().instantiate(zombie_template(), {0, 0, 0});
  // Lies on the same ray below the copy, with its top at y = -2.5, so it becomes the first hit
  // once the copy is gone. Its recorder shows that the removal sends it no notification.
  Entity& other = make("other", {0, -3, 0});
  box(other, {1, 1, 1}, true);
  record(other);
  step();
  world.scene().destroy(copy);
  EXPECT_EQ(physics->raycast(kDown, 20)->entity, &copy) << "still there until the frame ends";
  step();
  EXPECT_EQ(physics->raycast(kDown, 20)->entity, &other);
  EXPECT_TRUE(take_log().empty());
}

TEST_F(WorldLifecycle, ABodyAddedOrRemovedTakesOverItsSubtreesColliders) {
  Entity& root = make("root", {0, 0, 0});
  Entity& part = make("part", {0, 0, 0}, &root);
  // The box sits on the child while the first body goes on the root, so the attachment has to be
  // found through the parent. Each change of bodies is followed by a step before it is checked.
  auto& shape = box(part, {1, 1, 1});
  step();
  EXPECT_EQ(shape.attached_body(), nullptr);
  auto& rb = body(root, /*kinematic=*/true);
  step();
  EXPECT_EQ(shape.attached_body(), &rb);
  // A nearer body on the collider's own entity wins.
  auto& own = body(part, true);
  step();
  EXPECT_EQ(shape.attached_body(), &own);
}

TEST_F(WorldLifecycle, LoadingAnotherSceneLeavesNothingBehind) {
  world.engine.scenes().register_scene(0, [](engine::Scene& s) {
    Entity& e = s.create("crate");
    e.add<engine::BoxCollider>();
    e.add<engine::RigidBody>();
  });
  ASSERT_TRUE(world.engine.load_scene(0));
  world.step(3);
  ASSERT_TRUE(world.engine.load_scene(0));
  // Fetched anew because `physics` was taken from the scene that the fixture started with, and
  // loading puts another scene in its place.
  auto* fresh = engine::PhysicsWorld::of(world.scene());
  ASSERT_NE(fresh, nullptr);
  auto hits = fresh->overlap_sphere({0, 0, 0}, 0.5f, engine::kAllLayers);
  // Each load builds one crate at the origin. A collider of the first load still lying there would
  // make this two.
  EXPECT_EQ(hits.size(), 1u);
}

}  // namespace
}  // namespace physics_test
