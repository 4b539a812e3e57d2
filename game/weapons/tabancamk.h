#pragma once
// The handgun, the weapon every run starts with: one shot a press, a reload block from an
// accepted reload until atesedebilir(), and a pause after a shot that struck something.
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

class tabancamk : public engine::ComponentOf<tabancamk> {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::AnimController> anim;  // "shot", "reload", "reload0"
  float shottime = tuning::get("tabancamk.shottime");
  float shottimer = 0;  // game time before which no shot is fired
  engine::Ref<engine::Entity> handgunshotlight;
  engine::Ref<engine::Entity> effect;  // muzzle flash
  engine::Ref<engine::AudioSource> hgses;
  engine::Ref<engine::Label> txt;   // magazine
  engine::Ref<engine::Label> txt2;  // pocket
  engine::Ref<engine::Label> brainjuicereward;
  // Unless the scene sets it: as long as a reload waits, so two reloads never overlap.
  float reloadcooldown = tuning::get("tabancamk.reload_wait");
  std::int32_t cebimizdekimermisayısı = 0;  // the pocket
  std::int32_t maxjarjör = 8;
  std::int32_t olanmermi = 0;  // the magazine
  std::int32_t alinacakmermisayisi = 0;
  float reloadtimer = 0;
  float critic = 5;
  std::int32_t range = 50;
  std::int32_t damage = 20;
  engine::Ref<engine::Entity> bloodtemplate;
  engine::Ref<engine::Entity> top;  // carries the wallet
  bool canfire = false;             // true while a reload blocks the fire button
  engine::Ref<engine::AnimController> crosshairAnim;
  float randvalue = 0;
  std::string handgunsound;
  // Runs right after the last step of each reload routine; the scene binds atesedebilir().
  engine::Binding reloadbitince;

  void on_start() override;
  void update() override;

  // The fire button: one shot, if the magazine, the reload block and the pause allow it.
  void sıkma();
  // The reload button.
  void reload();
  void atesetme(const engine::RayHit& hit);
  void enemykanefekt(const engine::RayHit& hit);
  void ammmopack(std::int32_t ammo);
  void handgunses();
  // Ends the reload block.
  void atesedebilir();
  void effectenable();
  void effectdisable();
  void lightenable();
  void lightdisable();

 private:
  engine::Routine Reload(std::int32_t mermi);
  engine::Routine Reload0(std::int32_t mermi);
  engine::Routine reload_with(const char* bool_name, std::int32_t mermi);
  // After a cut reload: as a finished reload leaves it, the bullets where the cut left them.
  void mend_cut_reload();
  // The pose back at rest and the completion binding called.
  void end_reload();
  void beyinsivisimiktari(std::int32_t amount);
  void show_ammo();

  ReloadWatch reload_watch_;
};

}  // namespace game
