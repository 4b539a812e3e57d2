#pragma once
// The shotgun, picked up on the road: a shot through a point scattered around the screen
// centre, fixed hit amounts, a hit marker, and a reload without animation that never blocks
// the fire button.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/tuning/tuning.h"

namespace engine {
class AnimController;
class AudioSource;
class Camera;
class Label;
struct RayHit;
}  // namespace engine

namespace game {

class pompaliates : public engine::ComponentOf<pompaliates> {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::AnimController> anim;  // "sekmeanim"
  engine::Ref<engine::Entity> effect;        // muzzle flash
  engine::Ref<engine::Entity> reloadSound;   // the pump, racked after each shot
  engine::Ref<engine::Entity> shotgunshotlight;
  std::int32_t cebimdekimermisayisi = 0;  // the pocket
  std::int32_t olanmermii = 0;            // the magazine
  std::int32_t maxmermi = 0;
  std::int32_t alinacakmermisayisi = 0;
  std::int32_t range = 35;
  float reloadtimer = 0;
  // Unless the scene sets it: as long as a reload waits.
  float reloadtime = tuning::get("pompaliates.reload_wait");
  float critic = 50;
  engine::Ref<engine::AudioSource> shottttt;
  engine::Ref<engine::Entity> hitmarker;
  engine::Ref<engine::Entity> bloodtemplate;
  engine::Ref<engine::Label> mermi;        // magazine
  engine::Ref<engine::Label> toplammermi;  // pocket
  engine::Ref<engine::Label> brainjuicereward;
  float shottime = tuning::get("pompaliates.shottime");
  float shottimer = 0;
  engine::Ref<engine::Entity> top;  // carries the wallet
  float randvalue = 0;

  void on_load() override;
  void update() override;

  // The fire button.
  void atesetme();
  // The reload button.
  void reload();
  void enemykanefekt(const engine::RayHit& hit);
  void ammopack(std::int32_t ammo);
  void hitenable();
  void hitdisable();
  void reloadSoundd();
  void reloadCLS();
  void shotlightenable();
  void shotlightdisable();
  void effectClose();

 private:
  engine::Routine reolad();
  void beyinSivisimiktari(std::int32_t amount);
  void show_hit(float seconds);
  void show_ammo();
};

}  // namespace game
