/*
 * Copies each weapon's own fields into one common form, so callers can ask any weapon the same
 * questions. weapons_of builds the views under a player, and in_hand picks the first active one.
 * Counts and timers stay as they were at the copy while activity is read live, so a kept view goes
 * stale and must not outlive its weapon.
 */
#include "game/weapons/weapon_view.h"

#include "engine/core/camera.h"
#include "engine/core/entity.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"

namespace game {

bool WeaponView::in_hand() const {
  return weapon && weapon->entity().active_in_hierarchy();
}

// The pause test is strict: with shottimer at 5, a press at exactly 5 is refused.
bool WeaponView::would_fire(const karakterözellikleri& holder, float now) const {
  return in_hand() && magazine >= 1 && now > shottimer && !reload_blocks_fire && !holder.öldümü;
}

std::string WeaponView::button(const char* name) const {
  return std::string(names->panel) + "/" + name;
}

// Values fill WeaponView by position, so its field order and all three overloads must change
// together.
WeaponView view(const tabancamk& w) {
  return {&kHandgunNames, &w,      w.cam.get(), w.olanmermi,   w.cebimizdekimermisayısı,
          w.maxjarjör,    w.range, w.shottimer, w.reloadtimer, w.canfire};
}

WeaponView view(const pompaliates& w) {
  return {&kShotgunNames, &w,      w.cam.get(), w.olanmermii,  w.cebimdekimermisayisi,
          w.maxmermi,     w.range, w.shottimer, w.reloadtimer, false};
}

WeaponView view(const uzicontroller& w) {
  return {&kUziNames,       &w,      w.cam.get(), w.olanmermi,   w.cebimdekitoplammermi,
          w.maxmermisayisi, w.range, w.shottimer, w.reloadtimer, !w.canfire};
}

std::vector<WeaponView> weapons_of(const engine::Entity& player) {
  std::vector<WeaponView> out;
  if (const auto* h = player.get_in_children<tabancamk>()) out.push_back(view(*h));
  if (const auto* s = player.get_in_children<pompaliates>()) out.push_back(view(*s));
  if (const auto* u = player.get_in_children<uzicontroller>()) out.push_back(view(*u));
  return out;
}

// The result points into `weapons`, so it is valid only while that vector is unchanged.
const WeaponView* in_hand(const std::vector<WeaponView>& weapons) {
  for (const WeaponView& w : weapons)
    if (w.in_hand()) return &w;
  return nullptr;
}

}  // namespace game
