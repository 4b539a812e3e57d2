#include "app/autopilot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/templates/templates.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_system.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/shot_rules.h"
#include "game/weapons/tabancamk.h"

namespace app {
namespace {

using engine::Vec2;
using engine::Vec3;

// Where the player may run: the road less a margin that keeps the capsule off the edge lines.
constexpr float kLaneHalfWidth = content::road::kRoadHalfWidth - 2;
// A wall this far ahead decides the lane; farther ones wait. At running speed that is about
// four seconds, more than crossing the whole road takes.
constexpr float kWallLookAhead = 120;
// How far past a wall its door still counts (the wall is 2 deep).
constexpr float kWallBehind = 1.5f;
// The door's trigger is 4.5 wide; staying this close to its middle enters it for sure.
constexpr float kDoorSlack = 1.2f;
// Zombies nearer than this are steered around, with the nearest weighing most.
constexpr float kZombieLookAhead = 40;
constexpr float kZombieNearest = 4;
// Sideways distance from a zombie's body or hand at which the player's capsule passes clear.
constexpr float kZombieClearance = 1.4f;
// Cutting across a zombie this near (under half a second away) may run into its hand.
constexpr float kCrossingAhead = 12;
// Costs per world unit of moving the target, so that it neither wanders nor flickers.
constexpr float kMoveCost = 0.08f;
constexpr float kKeepCost = 0.15f;
constexpr float kCandidateStep = 0.25f;

// The steering: a drag speed in pixels per second from the error and the sideways velocity.
// A steady drag of 1 px/s gives about 0.3 units/s² of push against a drag of 5 per second, so
// these put the settling at about three quarters of a second, just short of overshooting.
constexpr float kGain = 110;
constexpr float kDamping = 20;
constexpr float kMaxDragSpeed = 3000;

// The axe reaches from 0.6 to 3 units ahead and 1.1 to each side, and opens shortly after the
// press; a zombie this far ahead at running speed is inside it by then.
constexpr float kSwingNear = 2.6f;
constexpr float kSwingFar = 4.8f;
constexpr float kSwingHalfWidth = 1.5f;
constexpr double kSwingGap = 0.42;  // one swing takes 0.4 s

// The steering finger keeps to the left half of the screen, the right thumb's buttons being on
// the other; it stays this far inside that half, and at its edge it is lifted and put back.
constexpr float kFingerMargin = 40;

struct Zombie {
  float lo, hi;  // X from its body to its hand
  float z;
};

struct Sight {
  engine::Entity* player = nullptr;
  std::vector<Vec2> doors;  // x, and z of the wall
  std::vector<Zombie> zombies;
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
      s.doors.push_back({trigger.x, e.position().z});
    } else if (e.tag == "sagel" && live_collider(e)) {
      const float body = e.parent() ? e.parent()->position().x : e.position().x;
      const float hand = e.position().x;
      s.zombies.push_back({std::min(body, hand), std::max(body, hand), e.position().z});
    }
  });
  return s;
}

// How far ahead `z` is of the player, who runs towards -Z.
float ahead_of(const Vec3& player, float z) {
  return player.z - z;
}

const Vec2* next_door(const Sight& s, const Vec3& p) {
  const Vec2* best = nullptr;
  for (const Vec2& d : s.doors) {
    const float ahead = ahead_of(p, d.y);
    if (ahead < -kWallBehind || ahead > kWallLookAhead) continue;
    if (!best || ahead < ahead_of(p, best->y)) best = &d;
  }
  return best;
}

// What running at `x` risks: every zombie ahead whose reach holds `x`, the nearest weighing most,
// and every near one the player would cut across on its way there.
float danger(const Sight& s, const Vec3& p, float x) {
  float sum = 0;
  for (const Zombie& z : s.zombies) {
    const float ahead = ahead_of(p, z.z);
    if (ahead < -1 || ahead > kZombieLookAhead) continue;
    const float lo = z.lo - kZombieClearance, hi = z.hi + kZombieClearance;
    const float weight = kZombieLookAhead / std::max(ahead, kZombieNearest);
    if (x > lo && x < hi)
      sum += (1 + std::min(x - lo, hi - x)) * weight;
    else if (ahead < kCrossingAhead && std::min(x, p.x) < hi && std::max(x, p.x) > lo)
      sum += weight;
  }
  return sum;
}

// The X to run at: inside the next door when a wall is near, else the cheapest place clear of
// zombies, near where the player is and where it was heading.
float choose_target(const Sight& s, const Vec3& p, std::optional<float> previous) {
  float lo = content::road::kRoadCenterX - kLaneHalfWidth;
  float hi = content::road::kRoadCenterX + kLaneHalfWidth;
  if (const Vec2* door = next_door(s, p)) {
    lo = std::clamp(door->x - kDoorSlack, lo, hi);
    hi = std::clamp(door->x + kDoorSlack, lo, hi);
  }
  const float keep = previous.value_or(p.x);
  float best = lo, best_cost = INFINITY;
  for (float x = lo; x <= hi + 1e-3f; x += kCandidateStep) {
    const float cost =
        danger(s, p, x) + kMoveCost * std::abs(x - p.x) + kKeepCost * std::abs(x - keep);
    if (cost < best_cost) best = x, best_cost = cost;
  }
  return best;
}

bool zombie_in_reach(const Sight& s, const Vec3& p) {
  return std::any_of(s.zombies.begin(), s.zombies.end(), [&p](const Zombie& z) {
    const float ahead = ahead_of(p, z.z);
    return ahead >= kSwingNear && ahead <= kSwingFar && z.hi > p.x - kSwingHalfWidth &&
           z.lo < p.x + kSwingHalfWidth;
  });
}

// A place for the finger on the left half that presses no button, the middle of that half if
// free: a finger that went down on a button would be the UI's and steer nothing.
std::optional<Vec2> free_spot(engine::Engine& engine) {
  const Vec2 screen = engine.screen_size();
  const engine::UiSystem* ui = engine.scene().system<engine::UiSystem>();
  for (Vec2 f : {Vec2{0.25f, 0.5f}, Vec2{0.25f, 0.7f}, Vec2{0.25f, 0.3f}, Vec2{0.25f, 0.85f},
                 Vec2{0.15f, 0.5f}, Vec2{0.35f, 0.5f}}) {
    const Vec2 spot{screen.x * f.x, screen.y * f.y};
    if (!ui || !ui->button_at(spot)) return spot;
  }
  return std::nullopt;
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

bool Autopilot::finger_down(engine::Engine& engine) const {
  const engine::Touch* t = engine.input().touch(0);
  return t && t->phase != engine::TouchPhase::Ended && t->phase != engine::TouchPhase::Cancelled;
}

// Going down on an empty screen also counts as a press of the primary button, a swing of the
// axe: the same as a player's first touch.
void Autopilot::press_finger(engine::Engine& engine) {
  if (const std::optional<Vec2> spot = free_spot(engine)) {
    finger_ = *spot;
    engine.input().touch_down(0, finger_);
  }
}

void Autopilot::drag(engine::Engine& engine, float pixels) {
  const float half = engine.screen_size().x / 2;
  const Vec2 to{finger_.x + pixels, finger_.y};
  // At a side of its half a player lifts the finger and puts it back in the middle; it was put
  // down on no button, so lifting it clicks nothing.
  if (to.x < kFingerMargin || to.x > half - kFingerMargin) {
    engine.input().touch_up(0, finger_);
    return;
  }
  finger_ = to;
  engine.input().touch_move(0, finger_);
}

void Autopilot::feed(engine::Engine& engine, float dt) {
  const Sight s = look(engine.scene());
  if (!s.player) return;
  const Vec3 p = s.player->position();
  target_ = choose_target(s, p, target_);

  if (!finger_down(engine)) {
    press_finger(engine);
  } else {
    const engine::RigidBody* body = s.player->get<engine::RigidBody>();
    const float vx = body ? body->velocity().x : 0;
    const float push_x = kGain * (*target_ - p.x) - kDamping * vx;
    // A drag to the right pushes the player towards its own right, which is world -X while it
    // faces down the road.
    const float speed = std::clamp(push_x * s.player->right().x, -kMaxDragSpeed, kMaxDragSpeed);
    drag(engine, speed * dt);
  }

  if (engine.time().now >= next_swing_ && zombie_in_reach(s, p)) {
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
