#pragma once
// A player entity as the run scene has it, with just enough around it: camera, health label,
// damage overlay, death screen, loot effects and a bare chunk template; a physics world and a
// recording audio device. Tests step it in frames of exactly one physics step.
#include "content/sounds.h"
#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/label.h"
#include "game/player/karakterozellikleri.h"
#include "tests/support/test_world.h"

namespace testing_support {

struct PlayerRig {
  static constexpr float kStep = engine::Scene::kFixedStep;

  TestWorld w;
  engine::ClipLibrary clips;
  engine::RecordingAudioDevice audio{w.engine.time(), clips};
  // The device goes before the engine, whose scene still lets go of its sources on the way out.
  ~PlayerRig() { w.engine.provide<engine::AudioDevice>(nullptr); }
  engine::Entity* entity = nullptr;
  engine::Entity* camera = nullptr;
  engine::Entity* overlay = nullptr;
  engine::Entity* death_screen = nullptr;
  engine::Entity* armour_effect = nullptr;
  engine::Entity* handgun = nullptr;  // bare weapon entities: death hides them
  engine::Entity* shotgun = nullptr;
  engine::Label* health = nullptr;
  engine::RigidBody* body = nullptr;
  engine::AnimController* anim = nullptr;
  game::karakterözellikleri* player = nullptr;

  PlayerRig() {
    engine::PhysicsWorld::install(w.engine);
    content::add_game_clips(clips);
    w.engine.provide<engine::AudioDevice>(&audio);
    engine::Scene& s = w.scene();

    overlay = &s.create("damage");
    death_screen = &s.create("olumekrani");
    death_screen->set_active(false);
    armour_effect = &s.create("canefekt");
    armour_effect->set_active(false);
    health = &s.create("cantext").add<engine::Label>();

    entity = &s.create("Player");
    entity->tag = "Player";
    entity->set_local_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 180));
    body = &entity->add<engine::RigidBody>();
    body->use_gravity = false;
    auto& capsule = entity->add<engine::CapsuleCollider>();
    anim = &entity->add<engine::AnimController>();
    entity->add<engine::AudioSource>().clip = "running";
    camera = &entity->create_child("fpsCamera");
    camera->set_local_position({0, 0.7f, 0});

    player = &entity->add<game::karakterözellikleri>();
    player->runspeed = 150;
    player->damagescreen = overlay;
    player->ölümekrani = death_screen;
    player->canefekt = armour_effect;
    player->cantext = health;
    player->colliderr = capsule;
    player->fpsCamera = camera;
    handgun = &camera->create_child("handgun");
    shotgun = &camera->create_child("shotgun");
    shotgun->set_active(false);
    player->handgun = handgun;
    player->shottgun = shotgun;
    player->spawnobject = &w.engine.templates().get_or_build("harita", [](engine::Entity&) {});
    player->ziplamasesi = "jump";
    player->metaldoorsound = "door";
    player->healsound = "heal";
    s.flush_loads();
  }

  void step(int frames = 1) { w.step(frames, kStep); }
  // Runs whole frames until `seconds` of game time have passed.
  void run_for(float seconds) { w.run_for(seconds, kStep); }

  // A root entity with a trigger box and `tag`, away from the player.
  engine::Entity& trigger(const std::string& tag, engine::Vec3 at = {0, 0, 500}) {
    engine::Entity& e = w.scene().create(tag);
    e.tag = tag;
    e.set_position(at);
    e.add<engine::BoxCollider>().set_trigger(true);
    w.scene().flush_loads();
    return e;
  }
  engine::Collider& collider(engine::Entity& e) { return *e.get<engine::Collider>(); }
  int one_shots(const std::string& clip) const {
    return audio.count(clip, engine::AudioDevice::Kind::OneShot);
  }
};

}  // namespace testing_support
