#include "game/weapons/tabancamk.h"

#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "engine/math/saturating.h"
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
constexpr float kReloadWait = 1.3f;
}  // namespace

void tabancamk::on_start() {
  anim = get<engine::AnimController>();
  hgses = get<engine::AudioSource>();
  show_ammo();
  range = store().get_int(keys::kRange);
  maxjarjör = store().get_int(keys::kMagazine);
  damage = store().get_int(keys::kDamage);
  critic = store().get_float(keys::kTabancacritical);
  olanmermi = maxjarjör;
}

void tabancamk::update() {
  mend_cut_reload();
  show_ammo();
  alinacakmermisayisi = maxjarjör - olanmermi;
}

void tabancamk::show_ammo() {
  txt->text = engine::int_text(olanmermi);
  txt2->text = engine::int_text(cebimizdekimermisayısı);
}

void tabancamk::sıkma() {
  mend_cut_reload();
  // Drawn on every press, a refused one too.
  randvalue = shot::roll(*this);
  if (!shot::holder_alive(*this)) return;
  if (olanmermi < 1 || canfire || !(time().game_time() > shottimer)) return;
  olanmermi -= 1;
  effectenable();
  invoke(&tabancamk::effectdisable, 0.7f);
  anim->set_trigger("shot");
  // Restarted, so a shot fired while the last one still rings is heard too.
  hgses->play_restart();
  lightenable();
  invoke(&tabancamk::lightdisable, 0.1f);
  crosshairAnim->set_trigger("VURAMK");
  // A shot into nothing leaves the pause alone: the next press may fire at once.
  if (const auto hit = shot::cast(*this, *cam, range)) atesetme(*hit);
}

// A zone whose root holds no zombie acts on nothing and pays nothing, but leaves its blood and
// its pause like any other hit.
void tabancamk::atesetme(const engine::RayHit& hit) {
  const HitBy hitting(*this, Hitter::Handgun);
  const float dmg = static_cast<float>(damage);
  switch (shot::zone_of(*hit.entity)) {
    case shot::Zone::Body:
      if (auto* z = shot::struck_zombie(hit)) z->hitreactionbody(dmg);
      enemykanefekt(hit);
      break;
    case shot::Zone::Head:
      if (shot::critical_head(*this, randvalue, critic)) {
        if (auto* z = shot::struck_zombie(hit)) {
          z->hitreactionhead();
          beyinsivisimiktari(10);
        }
      } else {
        enemykanefekt(hit);
        if (auto* z = shot::struck_zombie(hit)) z->hitreactionbody(dmg);
      }
      break;
    case shot::Zone::Knee:
    case shot::Zone::LeftKnee:
      if (auto* z = shot::struck_zombie(hit)) z->hitreactionbody(dmg);
      break;
    case shot::Zone::None:
      break;
  }
  shottimer = time().game_time() + shottime;
}

void tabancamk::enemykanefekt(const engine::RayHit& hit) {
  shot::blood(*this, *bloodtemplate, hit, true);
}

void tabancamk::beyinsivisimiktari(std::int32_t amount) {
  shot::reward(*top, brainjuicereward, amount);
}

void tabancamk::reload() {
  // A dead player's reload button does nothing at all: the handgun is hidden, and a reload
  // started on it would die with it.
  if (!shot::holder_alive(*this)) return;
  mend_cut_reload();
  log("reloading...");
  std::int32_t need = alinacakmermisayisi;
  if (need > cebimizdekimermisayısı) {
    need = cebimizdekimermisayısı;
    alinacakmermisayisi = need;
  }
  const bool due = time().game_time() > reloadtimer;
  if (cebimizdekimermisayısı >= 1 && need == maxjarjör) {
    if (!due) return;
    log("reloada ulastın ake");
    canfire = true;
    reload_watch_.started(start_routine(Reload0(need)));
    reloadtimer = time().game_time() + reloadcooldown;
  } else if (need >= 1 && cebimizdekimermisayısı >= 1 && need != maxjarjör) {
    if (!due) return;
    log("reloada ulastın loo");
    canfire = true;
    reload_watch_.started(start_routine(Reload(need)));
    reloadtimer = time().game_time() + reloadcooldown;
  }
}

engine::Routine tabancamk::Reload(std::int32_t mermi) {
  return reload_with("reload", mermi);
}

engine::Routine tabancamk::Reload0(std::int32_t mermi) {
  return reload_with("reload0", mermi);
}

// The count moved is the one fixed when the reload was accepted. The block ends through the
// completion binding, so no clip event that a frozen or cut animation skips can leave the
// handgun dead.
engine::Routine tabancamk::reload_with(const char* bool_name, std::int32_t mermi) {
  anim->set_bool(bool_name, true);
  co_await engine::wait_seconds(kReloadWait);
  olanmermi += mermi;
  cebimizdekimermisayısı -= mermi;
  reload_watch_.finished();
  end_reload();
}

// Putting the handgun away, or the death that hides it, abandons its reload mid-wait: nothing
// moved, but the pose and the block would stay for good. Checked wherever the handgun next
// acts, so it comes back ready with the bullets where the cut left them.
void tabancamk::mend_cut_reload() {
  if (reload_watch_.cut(*this)) end_reload();
}

void tabancamk::end_reload() {
  anim->set_bool("reload", false);
  anim->set_bool("reload0", false);
  reloadbitince();
}

void tabancamk::ammmopack(std::int32_t ammo) {
  cebimizdekimermisayısı = engine::saturating_add(cebimizdekimermisayısı, ammo);
}

void tabancamk::handgunses() {
  hgses->play_one_shot(handgunsound);
}

void tabancamk::atesedebilir() {
  canfire = false;
}

void tabancamk::effectenable() {
  effect->set_active(true);
}

void tabancamk::effectdisable() {
  effect->set_active(false);
}

void tabancamk::lightenable() {
  handgunshotlight->set_active(true);
}

void tabancamk::lightdisable() {
  handgunshotlight->set_active(false);
}

}  // namespace game
