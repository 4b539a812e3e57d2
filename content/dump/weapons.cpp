#include "content/dump/weapons.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/recording_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/log/json_float.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"
#include "game/weapons/weapon_view.h"

namespace content {
namespace {

using engine::json_float;

// The fields every weapon has under the same name, and whether a press would fire now.
template <class W>
nlohmann::json shared(const W& w, const game::karakterözellikleri& p, float now) {
  return {{"alinacakmermisayisi", w.alinacakmermisayisi},
          {"shottimer", json_float(w.shottimer)},
          {"reloadtimer", json_float(w.reloadtimer)},
          {"range", w.range},
          {"critic", json_float(w.critic)},
          {"randvalue", json_float(w.randvalue)},
          {"shottime", json_float(w.shottime)},
          {"can_fire_now", game::view(w).would_fire(p, now)}};
}

nlohmann::json handgun(const game::tabancamk& w, const game::karakterözellikleri& p, float now) {
  nlohmann::json out = shared(w, p, now);
  out.update({{"olanmermi", w.olanmermi},
              {"cebimizdekimermisayısı", w.cebimizdekimermisayısı},
              {"maxjarjör", w.maxjarjör},
              {"canfire", w.canfire},
              {"damage", w.damage},
              {"reloadcooldown", json_float(w.reloadcooldown)}});
  return out;
}

nlohmann::json shotgun(const game::pompaliates& w, const game::karakterözellikleri& p, float now) {
  nlohmann::json out = shared(w, p, now);
  out.update({{"olanmermii", w.olanmermii},
              {"cebimdekimermisayisi", w.cebimdekimermisayisi},
              {"maxmermi", w.maxmermi},
              {"reloadtime", json_float(w.reloadtime)}});
  return out;
}

nlohmann::json uzi(const game::uzicontroller& w, const game::karakterözellikleri& p, float now) {
  nlohmann::json out = shared(w, p, now);
  out.update({{"olanmermi", w.olanmermi},
              {"cebimdekitoplammermi", w.cebimdekitoplammermi},
              {"maxmermisayisi", w.maxmermisayisi},
              {"ates", w.ates},
              {"canfire", w.canfire},
              {"damage", w.damage},
              {"reloadtime", json_float(w.reloadtime)}});
  return out;
}

// Every request that started a clip, own clips and one-shots alike, by clip name; null where
// nothing records them (a window run plays them aloud).
nlohmann::json sounds(engine::Engine& engine) {
  const auto* device =
      dynamic_cast<const engine::RecordingAudioDevice*>(engine.service<engine::AudioDevice>());
  if (!device) return nullptr;
  nlohmann::json counts = nlohmann::json::object();
  for (const auto& [clip, n] : device->started_counts()) counts[clip] = n;
  return counts;
}

nlohmann::json pickups(const engine::Scene& scene) {
  static const std::set<std::string> kTags = {"armorpack", "handgunammopack", "shotgun", "uzi",
                                              "shotgunammopack"};
  nlohmann::json out = nlohmann::json::array();
  for (const engine::Entity* e : scene.roots()) {
    if (!kTags.count(e->tag)) continue;
    const engine::Vec3 at = e->position();
    out.push_back({{"tag", e->tag}, {"x", json_float(at.x)}, {"z", json_float(at.z)}});
  }
  return out;
}

}  // namespace

void dump_weapons(engine::Engine& engine, const game::karakterözellikleri& player,
                  nlohmann::json& out) {
  // The weapons compare the 32-bit game time with their timers.
  const float now = engine.time().game_time();
  const engine::Entity& e = player.entity();
  if (const auto* h = e.get_in_children<game::tabancamk>())
    out[game::kHandgunNames.component] = handgun(*h, player, now);
  if (const auto* s = e.get_in_children<game::pompaliates>())
    out[game::kShotgunNames.component] = shotgun(*s, player, now);
  if (const auto* u = e.get_in_children<game::uzicontroller>())
    out[game::kUziNames.component] = uzi(*u, player, now);
  const std::vector<game::WeaponView> weapons = game::weapons_of(e);
  const game::WeaponView* held = game::in_hand(weapons);
  out["in_hand"] = held ? nlohmann::json(held->names->entity) : nlohmann::json(nullptr);
  out["pompalivarmi"] = player.pompalivarmi;
  out["uzivarmi"] = player.uzivarmi;
  out["sounds"] = sounds(engine);
  out["pickups"] = pickups(engine.scene());
}

}  // namespace content
