#include "app/autopilot.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/ui_system.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/shot_rules.h"
#include "game/weapons/tabancamk.h"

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

// The handgun in the player's hand, if it is the weapon shown.
const game::tabancamk* handgun_in_hand(const engine::Entity& player) {
  const auto* h = player.get_in_children<game::tabancamk>();
  return h && h->cam && h->entity().active_in_hierarchy() ? h : nullptr;
}

// Whether the handgun's shot, through the crosshair, would strike a live zombie.
bool zombie_on_crosshair(const game::tabancamk& h) {
  const auto hit = game::shot::cast(h, *h.cam, h.range);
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
  const game::tabancamk* h = handgun_in_hand(player);
  const auto* k = player.get<game::karakterözellikleri>();
  if (!ui || !h || (k && k->öldümü) || h->canfire) return;
  const float now = engine.time().game_time();
  if (h->olanmermi >= 1) {
    if (now > h->shottimer && zombie_on_crosshair(*h)) ui->click("tabanca/sıkma");
    return;
  }
  // A magazine of no size (no shop values in the store) has nothing to reload.
  if (h->maxjarjör >= 1 && h->cebimizdekimermisayısı >= 1 && now > h->reloadtimer)
    ui->click("tabanca/reload");
}

}  // namespace app
