// The door: the handgun pushing into its trigger plays the handgun's bump once and switches the
// door's collider off; nothing else moves it.
#include <gtest/gtest.h>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/kapi.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

struct Door : testing::Test {
  TestWorld w;
  engine::Entity& door = w.scene().create("kapi");
  engine::BoxCollider& trigger = door.add<engine::BoxCollider>();

  Door() {
    engine::PhysicsWorld::install(w.engine);
    door.tag = "kapi";
    door.add<game::kapi>();
    // Centred on the door, this reaches 1.5 units either way along Z, so a mover waiting at Z 20
    // is well clear and one at the origin is inside.
    trigger.set_size({4, 4, 3});
    trigger.set_trigger(true);
  }
  // A moving body tagged `tag`, away from the door, with an animation controller.
  engine::Entity& mover(const char* tag) {
    engine::Entity& e = w.scene().create(tag);
    e.tag = tag;
    e.set_position({0, 0, 20});
    auto& body = e.add<engine::RigidBody>();
    // Kinematic and without gravity, the body stays exactly where the test puts it.
    body.is_kinematic = true;
    body.use_gravity = false;
    e.add<engine::BoxCollider>().set_size({0.5f, 0.5f, 0.5f});
    // The bump is fired on the controller of whatever enters, so every mover carries one; having
    // no states, it keeps a fired trigger set until the test resets it.
    e.add<engine::AnimController>();
    w.scene().flush_loads();
    return e;
  }
  // Teleports the mover, then runs fixed steps so that physics reports the overlap before the
  // caller checks anything.
  void at(engine::Entity& e, engine::Vec3 p) {
    e.set_position(p);
    w.step(2, engine::Scene::kFixedStep);
  }
};

TEST_F(Door, TheHandgunBumpsItOnceAndSwitchesItsColliderOff) {
  engine::Entity& gun = mover("tabanca");
  auto& anim = *gun.get<engine::AnimController>();
  at(gun, {0, 0, 0});
  EXPECT_TRUE(anim.trigger_set("kapiyacarpti"));
  EXPECT_FALSE(trigger.enabled());

  anim.reset_trigger("kapiyacarpti");
  // Leaving first makes the return a new entry; staying inside would prove nothing about a second
  // bump.
  at(gun, {0, 0, 20});
  at(gun, {0, 0, 0});
  EXPECT_FALSE(anim.trigger_set("kapiyacarpti")) << "the second entry finds the door off";
}

TEST_F(Door, ThePlayerOrAZombieEnteringDoesNothing) {
  for (const char* tag : {"Player", "enemybody"}) {
    engine::Entity& e = mover(tag);
    at(e, {0, 0, 0});
    EXPECT_TRUE(trigger.enabled()) << tag;
    EXPECT_FALSE(e.get<engine::AnimController>()->trigger_set("kapiyacarpti")) << tag;
    // Moves out before the next tag's turn, so one mover at a time is in the doorway.
    at(e, {0, 0, 20});
  }
}

}  // namespace
