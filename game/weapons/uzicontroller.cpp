#include "game/weapons/uzicontroller.h"

#include <algorithm>

#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/store/settings_store.h"
#include "engine/time/time.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "game/enemies/enemycontroller.h"
#include "game/player/run_tally.h"
#include "game/weapons/shot_rules.h"
#include "menu/shop/progress/progress_keys.h"

namespace game {

namespace {
constexpr float kReloadWait = 2.18f;
}  // namespace

// Ready from the moment the scene has it, not from its first frame in hand: its labels show
// the magazine and the pocket from the first switch on. The shop's copy in the main menu has no
// screen of its own.
void uzicontroller::on_load() {
  if (!audios) audios = get<engine::AudioSource>();
  anim = get<engine::AnimController>();
  canfire = true;
  range = store().get_int(keys::kUrange);
  maxmermisayisi = store().get_int(keys::kUmagazine);
  critic = store().get_float(keys::kUcritical);
  damage = store().get_int(keys::kUdamage);
  olanmermi = maxmermisayisi;
  if (olanmermitext && maxmermitext) show_ammo();
}

void uzicontroller::update() {
  mend_cut_reload();
  atesteme();
  show_ammo();
}

void uzicontroller::show_ammo() {
  olanmermitext->text = engine::int_text(olanmermi);
  maxmermitext->text = engine::int_text(cebimdekitoplammermi);
}

void uzicontroller::onpointerdown() {
  ates = true;
}

void uzicontroller::onpointerup() {
  ates = false;
}

// The damage upgrade scales the amounts; its base value (15) gives exactly 20, 25 and 10, and
// no value heals.
float uzicontroller::body_damage() const {
  // The cast keeps the fraction that integer division would drop: 20 gives 80 / 3, about 26.67,
  // not 26.
  return static_cast<float>(damage) * 4 / 3;
}
float uzicontroller::head_damage() const {
  return static_cast<float>(damage) * 5 / 3;
}
float uzicontroller::knee_damage() const {
  return static_cast<float>(damage) * 2 / 3;
}

void uzicontroller::atesteme() {
  if (!ates || !(time().game_time() > shottimer) || !canfire || olanmermi < 1) return;
  if (!shot::holder_alive(*this)) return;
  randvalue = shot::roll(*this);
  olanmermi -= 1;
  audios->play_one_shot(shot);
  anim->set_trigger("uzishot");
  anim->set_trigger("uzispray");
  effectenable();
  invoke(&uzicontroller::effectdisable, 0.9f);
  crosshairAnim->set_trigger("VURAMK");
  log("ates");
  if (const auto hit = shot::cast(*this, *cam, range)) {
    const HitBy hitting(*this, Hitter::Uzi);
    // A zone whose root holds no zombie acts on nothing and pays nothing; its blood stays.
    switch (shot::zone_of(*hit->entity)) {
      case shot::Zone::Body:
        if (auto* z = shot::struck_zombie(*hit)) z->hitreactionbody(body_damage());
        enemykanefekt(*hit);
        break;
      case shot::Zone::Head:
        if (shot::critical_head(*this, randvalue, critic)) {
          if (auto* z = shot::struck_zombie(*hit)) {
            z->hitreactionhead();
            beyinSivisimiktari(5);
          }
        } else {
          enemykanefekt(*hit);
          if (auto* z = shot::struck_zombie(*hit)) z->hitreactionbody(head_damage());
        }
        break;
      case shot::Zone::Knee:
      case shot::Zone::LeftKnee:
        if (auto* z = shot::struck_zombie(*hit)) z->hitreactionbody(knee_damage());
        break;
      case shot::Zone::None:
        break;
    }
  }
  // The pause counts from every shot, struck or not.
  shottimer = time().game_time() + shottime;
}

void uzicontroller::reload() {
  // A dead player's reload button does nothing at all.
  if (!shot::holder_alive(*this)) return;
  mend_cut_reload();
  alinacakmermisayisi = std::min(maxmermisayisi - olanmermi, cebimdekitoplammermi);
  if (cebimdekitoplammermi < 1 || alinacakmermisayisi < 1) return;
  if (!(time().game_time() > reloadtimer)) return;
  log("reloading....");
  reload_watch_.started(start_routine(Reload()));
  canfire = false;
  reloadtimer = time().game_time() + reloadtime;
}

// The block ends through the completion binding.
engine::Routine uzicontroller::Reload() {
  anim->set_bool("reload", true);
  co_await engine::wait_seconds(kReloadWait);
  olanmermi += alinacakmermisayisi;
  cebimdekitoplammermi -= alinacakmermisayisi;
  reload_watch_.finished();
  end_reload();
}

// Putting the uzi away (the revive does too) abandons its reload mid-wait: nothing moved, but
// the pose and the block would stay for good. Checked wherever the uzi next acts, so it comes
// back ready with the bullets where the cut left them.
void uzicontroller::mend_cut_reload() {
  if (reload_watch_.cut(*this)) end_reload();
}

void uzicontroller::end_reload() {
  anim->set_bool("reload", false);
  reloadbitince();
}

void uzicontroller::enemykanefekt(const engine::RayHit& hit) {
  shot::blood(*this, *bloodtemplate, hit, false);
}

void uzicontroller::beyinSivisimiktari(std::int32_t amount) {
  shot::reward(*top, brainjuicereward, amount);
}

void uzicontroller::atesedebilir() {
  canfire = true;
}

void uzicontroller::effectenable() {
  effect->set_active(true);
}

void uzicontroller::effectdisable() {
  effect->set_active(false);
}

}  // namespace game
