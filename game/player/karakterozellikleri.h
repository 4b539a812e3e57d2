#pragma once
// The player of the run: runs down the road on its own towards -Z, is steered by the first
// finger's horizontal drag, tilts its camera with the pointer, jumps from the ground, streams
// the road one map chunk ahead, and takes what it touches: zombie hands, walls, obstacles,
// doors, edges and pick-ups, down to death.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "game/player/run_tally.h"
#include "game/player/steer_tilt.h"

namespace engine {
class AnimController;
class AudioSource;
class CapsuleCollider;
class Label;
class RigidBody;
}  // namespace engine

namespace game {

class enemycontroller;
class kapi;
class pompaliates;
class tabancamk;

class karakterözellikleri : public engine::ComponentOf<karakterözellikleri> {
 private:
  engine::Ref<engine::RigidBody> rgb;

 public:
  bool pompalivarmi = false;  // owns the shotgun
  bool baltavarmi = false;

 private:
  std::int32_t ilkziplama = 1;

 public:
  bool kapiyanindami = false;  // has entered a door trigger
  float sens = 10;             // camera pitch, degrees per unit of "Mouse Y"

 private:
  float movementspeed = 0;

 public:
  // Forward speed is runspeed / 5; the steering force scales with it. The timer sets it.
  float runspeed = 0;

 private:
  float walkspeed = 10;

 public:
  bool onGtound = false;  // inside a ground volume
  engine::Ref<pompaliates> shotgun;
  float currenthp = 0;
  float maxhp = 100;
  engine::Ref<engine::Entity> ammo;  // carries the handgun
  engine::Ref<engine::Entity> damagescreen;

 private:
  engine::Ref<enemycontroller> enemy;
  engine::Ref<tabancamk> tabanca;

 public:
  engine::Ref<engine::AnimController> anim;  // the timer sets its playback speed

 private:
  engine::Ref<game::kapi> kapi;
  engine::Ref<engine::AudioSource> sgs;  // its own clip is the running sound

 public:
  engine::Ref<engine::Entity> olmeekran;
  engine::Ref<engine::CapsuleCollider> colliderr;
  engine::Ref<engine::Entity> fpsCamera;  // child of the player; pitched by the pointer
  engine::Ref<engine::Entity> canefekt;
  engine::Ref<engine::Entity> handgunammoefekt;
  engine::Ref<engine::Entity> canlanmaefekt;
  engine::Ref<engine::Entity> handgun;
  engine::Ref<engine::Entity> shottgun;
  engine::Ref<engine::Label> cantext;  // health

 private:
  float aralik = 0;      // Z from one chunk to the next
  float toplamalan = 0;  // Z of the newest chunk
  float harita1 = -160;
  float harita2 = -1137.3f;
  engine::Vec3 spawnlocation{};
  SteerTilt steer_tilt;  // what of the steering drag tilts the view

 public:
  float touchSensivity = 1;
  std::string ziplamasesi;  // clip names
  bool kapiyacarptii = false;
  std::string metaldoorsound;
  std::string pompalialma;
  bool uzivarmi = false;                    // owns the uzi
  engine::Ref<engine::Entity> spawnobject;  // the chunk template
  bool öldümü = false;
  engine::Ref<engine::Entity> ölümekrani;  // the death screen
  std::string healsound;
  std::string kosmasound;

  void on_start() override;
  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
  void on_contact_enter(engine::Collider& other) override;
  void on_contact_stay(engine::Collider& other) override;
  void on_contact_exit(engine::Collider& other) override;

  // Jumps (impulse 10 up) if Space went down this frame while on the ground.
  void ziplama();
  // Takes `amount` of health; at 0 or below the player dies (again, if already dead), of `harm`.
  void damage(float amount, Harm harm = Harm::Other);
  void armor(std::int32_t armor);
  // Frees sideways and forward movement again (axis lock set 116), e.g. after an obstacle jump.
  void YatayHareketAktiflestir();
  // The revive a watched rewarded video pays for: 100 health, the handgun in hand, and 3 s of
  // passing through whatever is solid.
  void videoizlendi();

 private:
  void mouseharaket();
  void karakterharaket();
  void kosmasesi();
  void mapamk(engine::Entity& chunk_trigger);
  void damagescreeneneable();
  void damagescreendisable();
  void ölümekraniaktifet();
  void coltrigger();
  void coltriggerdisable();
  void hide_weapons();
  engine::Routine lootsound(engine::Ref<engine::Entity> effect, float time);
};

}  // namespace game
