#include "content/content.h"

#include <set>
#include <string>
#include <vector>

#include "content/dump/flow.h"
#include "content/dump/settings.h"
#include "content/dump/shop.h"
#include "content/dump/tally.h"
#include "content/dump/weapons.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/run_scene.h"
#include "content/templates/templates.h"
#include "engine/core/engine.h"
#include "engine/log/json_float.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_system.h"
#include "game/enemies/enemycontroller.h"
#include "game/enemies/kapi.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/timer.h"
#include "game/world/haritspawn.h"
#include "game/world/spawner_baba.h"
#include "menu/flow/scene_indices.h"
#include "menu/settings/settings_keys.h"
#include "menu/shop/progress/progress_keys.h"

namespace content {
namespace {

// Gives a three-element array in the order x, y, z, with no keys.
nlohmann::json vec(engine::Vec3 v) {
  return {engine::json_float(v.x), engine::json_float(v.y), engine::json_float(v.z)};
}

// Copies keep their template's name: the spawner's placed items are counted by it.
int roots_named(const engine::Scene& scene, const std::set<std::string>& names) {
  int n = 0;
  // Only root entities are compared, by exact name, and repeats count: roots "engel", "engel" and
  // "engel3" add 3 to the obstacles.
  for (const engine::Entity* e : scene.roots()) n += names.count(e->name) ? 1 : 0;
  return n;
}

void dump_player(const game::karakterözellikleri& k, nlohmann::json& out) {
  const engine::Entity& e = k.entity();
  // The body may be missing; velocity and axis locks are then null, so a reader can tell that from
  // a body at rest.
  const auto* body = e.get<engine::RigidBody>();
  out["position"] = vec(e.position());
  out["velocity"] = body ? vec(body->velocity()) : nullptr;
  out["axis_locks"] = body ? nlohmann::json(body->axis_locks()) : nullptr;
  out["currenthp"] = engine::json_float(k.currenthp);
  out["öldümü"] = k.öldümü;
  out["runspeed"] = engine::json_float(k.runspeed);
  out["onGtound"] = k.onGtound;
  // A screen that was never assigned reads as false, the same as a hidden one.
  out["damage_overlay_visible"] = k.damagescreen && k.damagescreen->active_self();
  out["death_screen_visible"] = k.ölümekrani && k.ölümekrani->active_self();
}

void dump_timer(const game::timer& t, nlohmann::json& out) {
  out["süre"] = engine::json_float(t.süre);
  out["fsüre"] = t.running_score();
  out["score"] = t.score;
  out["highscore"] = t.highscore;
}

// A finger that goes down in a screen's first moments was meant for the screen before it: the
// second tap of a quick double tap on the button that changed the screen. The buttons of every
// screen wait this long before they take a finger.
constexpr float kButtonsSettleSeconds = 0.3f;

engine::SceneLoader::Builder settling(void (*build)(engine::Scene&)) {
  return [build](engine::Scene& scene) {
    if (auto* ui = scene.system<engine::UiSystem>()) ui->set_settle_time(kButtonsSettleSeconds);
    build(scene);
  };
}

}  // namespace

void register_scenes(engine::SceneLoader& scenes) {
  scenes.register_scene(game::scenes::kStartMenu, settling(build_start_menu_scene));
  scenes.register_scene(game::scenes::kMainMenu, settling(build_main_menu_scene));
  scenes.register_scene(game::scenes::kRun, settling(build_run_scene));
}

std::span<const engine::KeyKind> store_kinds() {
  static const std::vector<engine::KeyKind> kinds = [] {
    std::vector<engine::KeyKind> all(game::keys::kKnownKinds.begin(),
                                     game::keys::kKnownKinds.end());
    all.insert(all.end(), game::settings::kSettingKinds.begin(),
               game::settings::kSettingKinds.end());
    return all;
  }();
  return kinds;
}

void dump_game_state(engine::Engine& engine, nlohmann::json& out) {
  dump_flow(engine, out);
  dump_shop(engine, out);
  dump_settings(engine, out);
  engine::Scene& scene = engine.scene();
  const auto players = scene.all<game::karakterözellikleri>();
  if (players.empty()) return;
  // The chances a chunk fills with are its template's: the shops write them there.
  if (auto* s = chunk_template(engine).get_in_children<game::SpawnerBaBa>())
    out["chunk_template"] = {{"shotgunluck", engine::json_float(s->shotgunluck)},
                             {"uziluck", engine::json_float(s->uziluck)}};
  dump_player(*players.front(), out["player"]);
  if (auto* t = players.front()->get<game::timer>()) dump_timer(*t, out["timer"]);

  nlohmann::json chunks = nlohmann::json::array();
  for (const game::haritspawn* h : scene.all<game::haritspawn>())
    chunks.push_back(engine::json_float(h->entity().position().z));
  out["chunks_z"] = std::move(chunks);
  // Where the doors are, so that a scripted run can steer through a wall's door or miss it.
  nlohmann::json doors = nlohmann::json::array();
  for (const game::kapi* k : scene.all<game::kapi>()) {
    const engine::Vec3 d = k->entity().position();
    doors.push_back({{"x", engine::json_float(d.x)}, {"z", engine::json_float(d.z)}});
  }
  out["doors"] = std::move(doors);
  out["counts"] = {
      {"zombies", scene.all<game::enemycontroller>().size()},
      {"obstacles", roots_named(scene, {"engel", "engel1", "engel3", "engel4"})},
      {"pickups", roots_named(scene, {"can", "ammo", "shotgun", "uziloot"})},
  };
  dump_weapons(engine, *players.front(), out);
  dump_tally(scene, out);
}

}  // namespace content
