#include "app/autopilot_steering.h"

#include <algorithm>
#include <cmath>

#include "content/templates/templates.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui_system.h"

namespace app::steering {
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
// The nearest zombies weigh the most, as if this near.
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

// The steering finger keeps to the left half of the screen, the right thumb's buttons being on
// the other; it stays this far inside that half, and at its edge it is lifted and put back.
constexpr float kFingerMargin = 40;

const Vec2* next_door(const Road& r, const Vec3& p) {
  const Vec2* best = nullptr;
  for (const Vec2& d : r.doors) {
    const float ahead = ahead_of(p, d.y);
    if (ahead < -kWallBehind || ahead > kWallLookAhead) continue;
    if (!best || ahead < ahead_of(p, best->y)) best = &d;
  }
  return best;
}

// What running at `x` risks: every zombie ahead whose reach holds `x`, the nearest weighing most,
// and every near one the player would cut across on its way there.
float danger(const Road& r, const Vec3& p, float x) {
  float sum = 0;
  for (const Zombie& z : r.zombies) {
    const float ahead = ahead_of(p, z.z);
    if (ahead < -1 || ahead > r.zombie_look_ahead) continue;
    const float lo = z.lo - kZombieClearance, hi = z.hi + kZombieClearance;
    const float weight = r.zombie_look_ahead / std::max(ahead, kZombieNearest);
    if (x > lo && x < hi)
      sum += (1 + std::min(x - lo, hi - x)) * weight;
    else if (ahead < kCrossingAhead && std::min(x, p.x) < hi && std::max(x, p.x) > lo)
      sum += weight;
  }
  return sum;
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

}  // namespace

float choose_target(const Road& road, const Vec3& p, std::optional<float> previous,
                    const std::function<float(float)>& extra) {
  float lo = content::road::kRoadCenterX - kLaneHalfWidth;
  float hi = content::road::kRoadCenterX + kLaneHalfWidth;
  if (const Vec2* door = next_door(road, p)) {
    lo = std::clamp(door->x - kDoorSlack, lo, hi);
    hi = std::clamp(door->x + kDoorSlack, lo, hi);
  }
  const float keep = previous.value_or(p.x);
  float best = lo, best_cost = INFINITY;
  for (float x = lo; x <= hi + 1e-3f; x += kCandidateStep) {
    float cost =
        danger(road, p, x) + kMoveCost * std::abs(x - p.x) + kKeepCost * std::abs(x - keep);
    if (extra) cost += extra(x);
    if (cost < best_cost) best = x, best_cost = cost;
  }
  return best;
}

bool zombie_in_reach(const Road& road, const Vec3& p) {
  return std::any_of(road.zombies.begin(), road.zombies.end(), [&p](const Zombie& z) {
    const float ahead = ahead_of(p, z.z);
    return ahead >= kSwingNear && ahead <= kSwingFar && z.hi > p.x - kSwingHalfWidth &&
           z.lo < p.x + kSwingHalfWidth;
  });
}

bool Finger::down(engine::Engine& engine) const {
  const engine::Touch* t = engine.input().touch(0);
  return t && t->phase != engine::TouchPhase::Ended && t->phase != engine::TouchPhase::Cancelled;
}

// Going down on an empty screen also counts as a press of the primary button, a swing of the
// axe: the same as a player's first touch.
void Finger::press(engine::Engine& engine) {
  if (const std::optional<Vec2> spot = free_spot(engine)) {
    at_ = *spot;
    engine.input().touch_down(0, at_);
  }
}

void Finger::drag(engine::Engine& engine, float pixels) {
  const float half = engine.screen_size().x / 2;
  const Vec2 to{at_.x + pixels, at_.y};
  // At a side of its half a player lifts the finger and puts it back in the middle; it was put
  // down on no button, so lifting it clicks nothing.
  if (to.x < kFingerMargin || to.x > half - kFingerMargin) {
    engine.input().touch_up(0, at_);
    return;
  }
  at_ = to;
  engine.input().touch_move(0, at_);
}

void Finger::steer(engine::Engine& engine, const engine::Entity& player, float target_x, float dt) {
  if (!down(engine)) {
    press(engine);
    return;
  }
  const Vec3 p = player.position();
  const engine::RigidBody* body = player.get<engine::RigidBody>();
  const float vx = body ? body->velocity().x : 0;
  const float push_x = kGain * (target_x - p.x) - kDamping * vx;
  // A drag to the right pushes the player towards its own right, which is world -X while it
  // faces down the road.
  const float speed = std::clamp(push_x * player.right().x, -kMaxDragSpeed, kMaxDragSpeed);
  drag(engine, speed * dt);
}

}  // namespace app::steering
