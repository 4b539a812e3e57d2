#pragma once
// A small physics scene for tests: helpers to put colliders and bodies on entities, and a
// recording component that logs every physics notification it gets, in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/test_world.h"

namespace physics_test {

using engine::Collider;
using engine::Entity;
using engine::Vec3;

// Logs "<own entity>: <kind> <phase> <other entity>" for every notification, and lets a test
// react to one (the reaction runs after the line is logged).
class Recorder : public engine::ComponentOf<Recorder> {
 public:
  std::vector<std::string>* log = nullptr;
  std::function<void(Recorder& self, const std::string& what, Collider& other)> react;

  void on_trigger_enter(Collider& o) override { note("trigger enter", o); }
  void on_trigger_stay(Collider& o) override { note("trigger stay", o); }
  void on_trigger_exit(Collider& o) override { note("trigger exit", o); }
  void on_contact_enter(Collider& o) override { note("contact enter", o); }
  void on_contact_stay(Collider& o) override { note("contact stay", o); }
  void on_contact_exit(Collider& o) override { note("contact exit", o); }

 private:
  void note(const std::string& what, Collider& other) {
    if (log) log->push_back(entity().name + ": " + what + " " + other.entity().name);
    if (react) react(*this, what, other);
  }
};

// Moves its entity by `step` in every frame's tick, after the fixed steps have synced the world.
class Walker : public engine::ComponentOf<Walker> {
 public:
  Vec3 step{0, 0, 0};
  void update() override { entity().set_position(entity().position() + step); }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() {
    engine::PhysicsWorld::install(world.engine);
    physics = engine::PhysicsWorld::of(world.scene());
  }

  // A root at world `position`, or a child of `parent` at local `position`.
  Entity& make(const std::string& name, Vec3 position, Entity* parent = nullptr) {
    Entity& e = world.scene().create(name, parent);
    e.set_local_position(position);
    return e;
  }
  engine::BoxCollider& box(Entity& e, Vec3 size, bool trigger = false) {
    auto& c = e.add<engine::BoxCollider>();
    c.set_size(size);
    c.set_trigger(trigger);
    return c;
  }
  engine::SphereCollider& sphere(Entity& e, float radius, bool trigger = false) {
    auto& c = e.add<engine::SphereCollider>();
    c.set_radius(radius);
    c.set_trigger(trigger);
    return c;
  }
  engine::CapsuleCollider& capsule(Entity& e, float radius, float height, bool trigger = false) {
    auto& c = e.add<engine::CapsuleCollider>();
    c.set_radius(radius);
    c.set_height(height);
    c.set_trigger(trigger);
    return c;
  }
  engine::RigidBody& body(Entity& e, bool kinematic = false, bool gravity = true) {
    auto& b = e.add<engine::RigidBody>();
    b.is_kinematic = kinematic;
    b.use_gravity = gravity;
    return b;
  }
  Recorder& record(Entity& e) {
    auto& r = e.add<Recorder>();
    r.log = &log;
    return r;
  }
  // Loads what was built, then runs `frames` frames of one fixed step each.
  void step(int frames = 1) {
    world.scene().flush_loads();
    world.step(frames, engine::Scene::kFixedStep);
  }
  // The log since the last call.
  std::vector<std::string> take_log() {
    std::vector<std::string> out;
    out.swap(log);
    return out;
  }

  testing_support::TestWorld world;
  engine::PhysicsWorld* physics = nullptr;
  std::vector<std::string> log;
};

}  // namespace physics_test
