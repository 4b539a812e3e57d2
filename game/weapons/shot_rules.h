#pragma once
// What the three firearms share: the shot ray through the screen, the zones of a zombie a ray
// can strike and the zombie behind them, the critical roll, the blood left at a hit and the
// brain-juice reward for a critical head hit. Each weapon states only its own amounts.
#include <cstdint>
#include <optional>

#include "engine/core/ref.h"
#include "engine/math/vec.h"
#include "engine/physics/physics_world.h"

namespace engine {
class Camera;
class Component;
class Entity;
class Label;
}  // namespace engine

namespace game {

class enemycontroller;

namespace shot {

// The zone a zombie's collider stands for, by its entity's tag; None for anything else.
enum class Zone { None, Body, Head, Knee, LeftKnee };
Zone zone_of(const engine::Entity& struck);

// The zombie the struck collider belongs to, looked up afresh; nullptr when its topmost ancestor
// holds none, and then the hit acts on no zombie.
enemycontroller* struck_zombie(const engine::RayHit& hit);

// False while the player holding `weapon` is dead: a dead player's weapons fire no more, even
// with a button held. A weapon held by no player counts as held by a living one.
bool holder_alive(const engine::Component& weapon);

// A roll for the critical test: a float from 0 to 100, both ends included.
float roll(const engine::Component& weapon);
// A head hit is critical only when the roll is strictly below the chance.
inline bool critical(float roll, float critic) {
  return roll < critic;
}
// The same test for a shot that struck a head, counted in the run's head shots and critical
// hits.
bool critical_head(const engine::Component& weapon, float roll, float critic);

// The ray from `cam` through the screen centre moved by `offset` pixels (each half by integer
// division), up to `range` units, against the scene's shot mask.
std::optional<engine::RayHit> cast(const engine::Component& weapon, const engine::Camera& cam,
                                   std::int32_t range, engine::Vec2 offset = {});

// A copy of `blood` at the hit point, its forward turned onto the hit's normal; writes
// "efekolustu" when `log_line`.
void blood(const engine::Component& weapon, const engine::Entity& templ, const engine::RayHit& hit,
           bool log_line);

// The reward for a critical head hit: the reward display on `top`'s wallet animates at once,
// and 1.4 s later `amount` is credited, shown, stored and shown on `reward_label`. The routine
// runs on the wallet, so a weapon put away or hidden meanwhile loses nothing.
void reward(engine::Entity& top, engine::Ref<engine::Label> reward_label, std::int32_t amount);

}  // namespace shot
}  // namespace game
