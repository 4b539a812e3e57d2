#include "game/weapons/pompaliates.h"

#include <algorithm>

#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/math/saturating.h"
#include "engine/random/random.h"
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
constexpr float kReloadWait = 2.3f;
// The shot's screen point scatters this many pixels before the centre on each axis, and one
// fewer after it.
constexpr int kSpread = 20;
}  // namespace

// Ready from the moment the scene has it, not from its first frame in hand: a press in the
// frame of the first switch finds the magazine filled. The shop's copy in the main menu has no
// screen of its own.
void pompaliates::on_load() {
  if (hitmarker) hitmarker->set_active(false);
  anim = get<engine::AnimController>();
  shottttt = get<engine::AudioSource>();
  range = store().get_int(keys::kSrange);
  maxmermi = store().get_int(keys::kSmagazine);
  critic = store().get_float(keys::kScritical);
  olanmermii = maxmermi;
  if (mermi && toplammermi) show_ammo();
}

void pompaliates::update() {
  show_ammo();
}

void pompaliates::show_ammo() {
  mermi->text = engine::int_text(olanmermii);
  toplammermi->text = engine::int_text(cebimdekimermisayisi);
}

void pompaliates::atesetme() {
  // The roll and the scatter are drawn on every press, a refused one too.
  randvalue = shot::roll(*this);
  const int dx = random().range_int(-kSpread, kSpread);
  const int dy = random().range_int(-kSpread, kSpread);
  if (!shot::holder_alive(*this)) return;
  if (olanmermii < 1 || !(time().game_time() > shottimer)) return;
  olanmermii -= 1;
  reloadSoundd();
  invoke(&pompaliates::reloadCLS, 0.3f);
  shottttt->play_restart();
  effect->set_active(true);
  invoke(&pompaliates::effectClose, 0.7f);
  anim->set_trigger("sekmeanim");
  shotlightenable();
  invoke(&pompaliates::shotlightdisable, 0.1f);
  const auto hit = shot::cast(*this, *cam, range, {static_cast<float>(dx), static_cast<float>(dy)});
  if (!hit) return;
  const HitBy hitting(*this, Hitter::Shotgun);
  // A zone whose root holds no zombie acts on nothing and pays nothing; the marker, the blood
  // and the pause stay as for any hit.
  switch (shot::zone_of(*hit->entity)) {
    case shot::Zone::Body:
      log("cARPTI");
      show_hit(0.3f);
      if (auto* z = shot::struck_zombie(*hit)) z->hitreactionbody(50);
      break;
    case shot::Zone::Head:
      if (shot::critical_head(*this, randvalue, critic)) {
        log("CRİTİCAL VURUŞ");
        log("AMK");
        auto* z = shot::struck_zombie(*hit);
        if (z) z->hitreactionhead();
        show_hit(0.5f);
        if (z) beyinSivisimiktari(5);
      } else {
        log("NORMAL VURUŞ");
        show_hit(0.3f);
        if (auto* z = shot::struck_zombie(*hit)) z->hitreactionbody(100);
        enemykanefekt(*hit);
      }
      break;
    case shot::Zone::Knee:
      log("dizecarptı");
      if (auto* z = shot::struck_zombie(*hit)) z->dizevurma();
      show_hit(0.3f);
      break;
    case shot::Zone::LeftKnee:
      log("soldizecarptı");
      if (auto* z = shot::struck_zombie(*hit)) z->soldizevurma();
      show_hit(0.3f);
      break;
    case shot::Zone::None:
      break;
  }
  shottimer = time().game_time() + shottime;
}

void pompaliates::show_hit(float seconds) {
  hitenable();
  invoke(&pompaliates::hitdisable, seconds);
}

void pompaliates::enemykanefekt(const engine::RayHit& hit) {
  shot::blood(*this, *bloodtemplate, hit, true);
}

void pompaliates::beyinSivisimiktari(std::int32_t amount) {
  shot::reward(*top, brainjuicereward, amount);
}

void pompaliates::reload() {
  // A dead player's reload button does nothing at all.
  if (!shot::holder_alive(*this)) return;
  log("shotgun reloading...");
  alinacakmermisayisi = std::min(maxmermi - olanmermii, cebimdekimermisayisi);
  if (cebimdekimermisayisi < 1 || alinacakmermisayisi < 1) return;
  if (!(time().game_time() > reloadtimer)) return;
  start_routine(reolad());
  reloadtimer = time().game_time() + reloadtime;
}

// Moves what the shortfall is when the wait ends, not when the reload began: a shot fired
// meanwhile is not made up unless a later press recomputed it.
engine::Routine pompaliates::reolad() {
  co_await engine::wait_seconds(kReloadWait);
  cebimdekimermisayisi -= alinacakmermisayisi;
  olanmermii += alinacakmermisayisi;
}

void pompaliates::ammopack(std::int32_t ammo) {
  cebimdekimermisayisi = engine::saturating_add(cebimdekimermisayisi, ammo);
}

void pompaliates::hitenable() {
  hitmarker->set_active(true);
}

void pompaliates::hitdisable() {
  hitmarker->set_active(false);
}

void pompaliates::reloadSoundd() {
  reloadSound->set_active(true);
}

void pompaliates::reloadCLS() {
  reloadSound->set_active(false);
}

void pompaliates::shotlightenable() {
  shotgunshotlight->set_active(true);
}

void pompaliates::shotlightdisable() {
  shotgunshotlight->set_active(false);
}

void pompaliates::effectClose() {
  effect->set_active(false);
}

}  // namespace game
