#pragma once
// The uzi, picked up on the road: fires from the frame tick while its button is held, one shot
// per pause, until the magazine is empty; a reload blocks it until atesedebilir().
#include <cstdint>
#include <string>

#include "engine/core/binding.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/tuning/tuning.h"
#include "game/weapons/reload_watch.h"

namespace engine {
class AnimController;
class AudioSource;
class Camera;
class Label;
struct RayHit;
}  // namespace engine

namespace game {

class uzicontroller : public engine::ComponentOf<uzicontroller> {
 public:
  engine::Ref<engine::AnimController> anim;  // "uzishot", "uzispray", "reload"
  engine::Ref<engine::Camera> cam;
  float shottime = 0.1f;
  float shottimer = 0;
  std::int32_t alinacakmermisayisi = 0;
  std::int32_t cebimdekitoplammermi = 0;  // the pocket
  std::int32_t maxmermisayisi = 0;
  std::int32_t olanmermi = 0;  // the magazine
  float reloadtimer = 0;
  // Unless the scene sets it: as long as a reload waits.
  float reloadtime = tuning::get("uzicontroller.reload_wait");
  std::int32_t range = 0;
  float critic = 0;
  // The damage upgrade: the hit amounts scale with it, its base value giving 20, 25 and 10.
  std::int32_t damage = 0;
  engine::Ref<engine::Label> olanmermitext;  // magazine
  engine::Ref<engine::Label> maxmermitext;   // pocket
  engine::Ref<engine::Label> brainjuicereward;
  engine::Ref<engine::Entity> bloodtemplate;
  engine::Ref<engine::Entity> effect;  // muzzle flash
  engine::Ref<engine::AudioSource> audios;
  engine::Ref<engine::Entity> top;  // carries the wallet
  bool ates = false;                // the fire button is held
  bool canfire = true;              // false while a reload blocks firing
  engine::Ref<engine::AnimController> crosshairAnim;
  std::string shot;  // the shot's clip
  float randvalue = 0;
  // Runs right after the last step of each reload routine; the scene binds atesedebilir().
  engine::Binding reloadbitince;

  void on_load() override;
  void update() override;

  void onpointerdown();
  void onpointerup();
  // The firing step of a frame tick.
  void atesteme();
  // The reload button.
  void reload();
  void enemykanefekt(const engine::RayHit& hit);
  // Ends the reload block.
  void atesedebilir();
  void effectenable();
  void effectdisable();

  // The hit amounts at the current damage: body, non-critical head, each knee.
  float body_damage() const;
  float head_damage() const;
  float knee_damage() const;

 private:
  engine::Routine Reload();
  // After a cut reload: as a finished reload leaves it, the bullets where the cut left them.
  void mend_cut_reload();
  // The pose back at rest and the completion binding called.
  void end_reload();
  void beyinSivisimiktari(std::int32_t amount);
  void show_ammo();

  ReloadWatch reload_watch_;
};

}  // namespace game
