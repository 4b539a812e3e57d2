#include "app/autopilot.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_system.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/shot_rules.h"
#include "game/weapons/weapon_view.h"

namespace app {
namespace {

using engine::Vec3;

// The axe's swing takes 0.4 s.
constexpr double kSwingGap = 0.42;

struct Sight {
  engine::Entity* player = nullptr;
  steering::Road road;
};

bool live_collider(const engine::Entity& e) {
  const engine::Collider* c = e.get<engine::Collider>();
  return c && c->enabled();
}

// A door whose trigger is switched off has been passed (or can no longer be); a hand whose
// trigger is off belongs to a zombie already dead.
Sight look(const engine::Scene& scene) {
  Sight s;
  scene.for_each_entity([&s](engine::Entity& e) {
    if (e.tag.empty() || !e.active_in_hierarchy()) return;
    if (e.tag == "Player" && !s.player) {
      s.player = &e;
    } else if (e.tag == "kapi" && live_collider(e)) {
      const Vec3 trigger = e.transform_point(e.get<engine::Collider>()->center());
      s.road.doors.push_back({trigger.x, e.position().z});
    } else if (e.tag == "sagel" && live_collider(e)) {
      const float body = e.parent() ? e.parent()->position().x : e.position().x;
      const float hand = e.position().x;
      s.road.zombies.push_back({std::min(body, hand), std::max(body, hand), e.position().z});
    }
  });
  return s;
}

// Whether the weapon's shot, through the crosshair, would strike a live zombie.
bool zombie_on_crosshair(const game::WeaponView& w) {
  const auto hit = game::shot::cast(*w.weapon, *w.cam, w.range);
  return hit && game::shot::zone_of(*hit->entity) != game::shot::Zone::None &&
         game::shot::struck_zombie(*hit);
}

}  // namespace

void Autopilot::feed(engine::Engine& engine, float dt) {
  const Sight s = look(engine.scene());
  if (!s.player) return;
  const Vec3 p = s.player->position();
  target_ = steering::choose_target(s.road, p, target_);
  finger_.steer(engine, *s.player, *target_, dt);

  if (engine.time().now >= next_swing_ && steering::zombie_in_reach(s.road, p)) {
    engine.input().mouse_button_down();
    engine.input().mouse_button_up();
    next_swing_ = engine.time().now + kSwingGap;
  }
  shoot(engine, *s.player);
}

// The handgun's buttons, pressed by name as a thumb would: fire when a zombie is on the
// crosshair and a press would shoot, reload once the magazine is empty. The weapon's own checks
// stay in force; these only keep the autopilot from pressing in vain.
void Autopilot::shoot(engine::Engine& engine, const engine::Entity& player) {
  engine::UiSystem* ui = engine.scene().system<engine::UiSystem>();
  const std::vector<game::WeaponView> weapons = game::weapons_of(player);
  const game::WeaponView* h = game::in_hand(weapons);
  if (!ui || !h || h->names != &game::kHandgunNames || !h->cam) return;
  const auto* k = player.get<game::karakterözellikleri>();
  if ((k && k->öldümü) || h->reload_blocks_fire) return;
  const float now = engine.time().game_time();
  if (h->magazine >= 1) {
    if (now > h->shottimer && zombie_on_crosshair(*h)) ui->click(h->button(h->names->fire));
    return;
  }
  // A magazine of no size (no shop values in the store) has nothing to reload.
  if (h->capacity >= 1 && h->pocket >= 1 && now > h->reloadtimer) ui->click(h->button("reload"));
}

}  // namespace app
