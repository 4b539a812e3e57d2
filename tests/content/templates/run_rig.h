#pragma once
// A stand-in for the run scene around the content: the game's layers, a physics world and
// animation, and a player body (tag "Player", its capsule on the player layer, facing -Z) that
// runs at a set velocity and writes down what it touches. Like the real player, it switches off
// every collider under the root of a door, an edge or an obstacle zone it enters.
#include <string>
#include <vector>

#include "content/layers.h"
#include "content/templates/templates.h"
#include "engine/anim/anim_system.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "tests/support/test_world.h"

namespace testing_support {

class Runner : public engine::ComponentOf<Runner> {
 public:
  engine::Vec3 velocity;
  std::vector<std::string> touched;  // tags of trigger enters, in order
  std::vector<std::string> bumped;   // tags of contact enters, in order

  void update() override {
    if (auto* body = get<engine::RigidBody>()) body->set_velocity(velocity);
  }
  void on_trigger_enter(engine::Collider& other) override {
    const std::string& tag = other.entity().tag;
    touched.push_back(tag);
    if (tag == "kapi" || tag == "kenar" || tag == "engel")
      for (auto* c : other.entity().root().get_all_in_children<engine::Collider>())
        c->set_enabled(false);
  }
  void on_contact_enter(engine::Collider& other) override {
    bumped.push_back(other.entity().tag);
    velocity = {};
  }
  int touches(const std::string& tag) const {
    int n = 0;
    for (auto& t : touched) n += t == tag;
    return n;
  }
};

struct RunRig {
  static constexpr float kStep = engine::Scene::kFixedStep;

  TestWorld w;
  engine::Entity* player = nullptr;
  engine::RigidBody* body = nullptr;
  Runner* runner = nullptr;

  // A player standing on the road at `z`, `dx` from the road's centre. A kinematic player is
  // moved by setting its position; a dynamic one runs at `runner->velocity`.
  explicit RunRig(float z, float dx = 0, bool kinematic = false) {
    engine::PhysicsWorld::install(w.engine);
    engine::AnimSystem::install(w.engine);
    content::setup_layers(w.scene());
    player = &w.scene().create("Player");
    player->tag = "Player";
    player->set_layer(content::layers::kPlayer);
    player->set_position({content::road::kRoadCenterX + dx, content::road::kRoadSurfaceY + 1, z});
    player->set_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 180));
    body = &player->add<engine::RigidBody>();
    body->use_gravity = false;
    body->is_kinematic = kinematic;
    body->set_axis_locks(engine::axis_lock::kPositionY | engine::axis_lock::kRotation);
    player->add<engine::CapsuleCollider>();
    runner = &player->add<Runner>();
    w.scene().flush_loads();
  }

  engine::Entity& place(engine::Entity& templ, engine::Vec3 at) {
    return w.scene().instantiate(templ, at);
  }
  int roots_named(const std::string& name) {
    int n = 0;
    for (engine::Entity* e : w.scene().roots()) n += e->name == name;
    return n;
  }
  void step(int frames = 1) { w.step(frames, kStep); }
  void run_for(float seconds) { w.run_for(seconds, kStep); }
};

}  // namespace testing_support
