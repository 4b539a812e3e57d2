#pragma once
// A bare zombie as the game expects one: the component on a root with an animation controller
// (no states, so fired triggers stay set for the test to read), an audio source and a kinematic
// body; head, knees and hand under it; effects inactive. A physics world, since the zombie casts
// its rays every frame tick.
#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/enemycontroller.h"
#include "tests/support/test_world.h"

namespace testing_support {

struct ZombieRig {
  TestWorld w;
  engine::Entity* root = nullptr;
  engine::AnimController* anim = nullptr;
  engine::CapsuleCollider* hand = nullptr;
  game::enemycontroller* zombie = nullptr;

  ZombieRig() {
    engine::PhysicsWorld::install(w.engine);
    root = &w.scene().create("zombie");
    handle = *root;
    auto& body = root->add<engine::RigidBody>();
    body.is_kinematic = true;
    body.use_gravity = false;
    anim = &root->add<engine::AnimController>();
    root->add<engine::AudioSource>();
    zombie = &root->add<game::enemycontroller>();

    engine::Entity& govde = part("govde", "enemybody", {0, 0.1f, 0});
    govde.add<engine::BoxCollider>().set_size({0.7f, 1.0f, 0.45f});
    zombie->head = part("kafa", "kafa", {0, 0.8f, 0});
    zombie->head->add<engine::SphereCollider>().set_radius(0.2f);
    zombie->diz = part("diz", "diz", {0.2f, -0.6f, 0});
    zombie->soldiz = part("soldiz", "soldiz", {-0.2f, -0.6f, 0});
    zombie->sagel = part("sagel", "sagel", {0.3f, 0.3f, 0.4f});
    // The hand stops no ray, as in the game.
    zombie->sagel->set_layer(engine::layer::kIgnoreRaycast);
    hand = &zombie->sagel->add<engine::CapsuleCollider>();
    hand->set_radius(0.15f);
    hand->set_height(0.8f);
    hand->set_trigger(true);
    hand->set_enabled(false);  // on start switches it on
    zombie->headshot = effect("headshot");
    zombie->headshotkan = effect("headshotkan");
    zombie->dizevurmapartc = effect("dizevurmapartc");
    zombie->kan = effect("kan");
    zombie->soldizevurmapartc = effect("soldizevurmapartc");
    zombie->solkan = effect("solkan");
    zombie->hitbodysound = "zombie_hit";
  }

  engine::Entity& part(const char* name, const char* tag, engine::Vec3 at) {
    engine::Entity& e = root->create_child(name);
    e.tag = tag;
    e.set_local_position(at);
    return e;
  }
  engine::Entity& effect(const char* name) {
    engine::Entity& e = root->create_child(name);
    e.set_active(false);
    return e;
  }
  // Loads and starts the zombie (one frame).
  void start(float dt = 0.1f) {
    w.scene().flush_loads();
    w.step(1, dt);
  }
  bool alive() const { return static_cast<bool>(handle); }
  engine::Ref<engine::Entity> handle;
};

}  // namespace testing_support
