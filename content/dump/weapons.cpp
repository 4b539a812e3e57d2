#include "content/dump/weapons.h"

#include <map>
#include <set>
#include <string>

#include "engine/audio/recording_audio_device.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/log/json_float.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"

namespace content {
namespace {

using engine::json_float;

// What a press of the fire button would need this very frame, the same for every weapon: the
// weapon in hand, a round in the magazine, the pause after the last shot over, no reload block,
// and a living player.
bool would_fire(const engine::Component& weapon, std::int32_t magazine, float shottimer,
                bool blocked, const game::karakterözellikleri& player, float now) {
  return weapon.entity().active_in_hierarchy() && magazine >= 1 && now > shottimer && !blocked &&
         !player.öldümü;
}

nlohmann::json handgun(const game::tabancamk& w, const game::karakterözellikleri& p, float now) {
  return {{"olanmermi", w.olanmermi},
          {"cebimizdekimermisayısı", w.cebimizdekimermisayısı},
          {"maxjarjör", w.maxjarjör},
          {"canfire", w.canfire},
          {"shottimer", json_float(w.shottimer)},
          {"reloadtimer", json_float(w.reloadtimer)},
          {"alinacakmermisayisi", w.alinacakmermisayisi},
          {"range", w.range},
          {"damage", w.damage},
          {"critic", json_float(w.critic)},
          {"randvalue", json_float(w.randvalue)},
          {"reloadcooldown", json_float(w.reloadcooldown)},
          {"shottime", json_float(w.shottime)},
          // The handgun's canfire is the reload block.
          {"can_fire_now", would_fire(w, w.olanmermi, w.shottimer, w.canfire, p, now)}};
}

nlohmann::json shotgun(const game::pompaliates& w, const game::karakterözellikleri& p, float now) {
  return {{"olanmermii", w.olanmermii},
          {"cebimdekimermisayisi", w.cebimdekimermisayisi},
          {"maxmermi", w.maxmermi},
          {"alinacakmermisayisi", w.alinacakmermisayisi},
          {"shottimer", json_float(w.shottimer)},
          {"reloadtimer", json_float(w.reloadtimer)},
          {"reloadtime", json_float(w.reloadtime)},
          {"range", w.range},
          {"critic", json_float(w.critic)},
          {"randvalue", json_float(w.randvalue)},
          {"shottime", json_float(w.shottime)},
          // Its reload never blocks the fire button.
          {"can_fire_now", would_fire(w, w.olanmermii, w.shottimer, false, p, now)}};
}

nlohmann::json uzi(const game::uzicontroller& w, const game::karakterözellikleri& p, float now) {
  return {{"olanmermi", w.olanmermi},
          {"cebimdekitoplammermi", w.cebimdekitoplammermi},
          {"maxmermisayisi", w.maxmermisayisi},
          {"alinacakmermisayisi", w.alinacakmermisayisi},
          {"ates", w.ates},
          {"canfire", w.canfire},
          {"shottimer", json_float(w.shottimer)},
          {"reloadtimer", json_float(w.reloadtimer)},
          {"reloadtime", json_float(w.reloadtime)},
          {"range", w.range},
          {"critic", json_float(w.critic)},
          {"damage", w.damage},
          {"randvalue", json_float(w.randvalue)},
          {"shottime", json_float(w.shottime)},
          // The uzi's canfire is false while its reload blocks it.
          {"can_fire_now", would_fire(w, w.olanmermi, w.shottimer, !w.canfire, p, now)}};
}

template <class W>
bool in_hand(const W* w) {
  return w && w->entity().active_in_hierarchy();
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
  const auto* h = e.get_in_children<game::tabancamk>();
  const auto* s = e.get_in_children<game::pompaliates>();
  const auto* u = e.get_in_children<game::uzicontroller>();
  if (h) out["tabancamk"] = handgun(*h, player, now);
  if (s) out["pompaliates"] = shotgun(*s, player, now);
  if (u) out["uzicontroller"] = uzi(*u, player, now);
  out["in_hand"] = in_hand(h)   ? nlohmann::json("handgun")
                   : in_hand(s) ? nlohmann::json("shotgun")
                   : in_hand(u) ? nlohmann::json("uzi")
                                : nlohmann::json(nullptr);
  out["pompalivarmi"] = player.pompalivarmi;
  out["uzivarmi"] = player.uzivarmi;
  out["sounds"] = sounds(engine);
  out["pickups"] = pickups(engine.scene());
}

}  // namespace content
