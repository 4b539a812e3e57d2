#pragma once
// Finding the zombie a struck collider belongs to: the zombie component on the root of the
// collider's entity or among the root's descendants. Shared by the weapons and the melee.
namespace engine {
class Entity;
}

namespace game {

class enemycontroller;

// The zombie owning `part`, or nullptr if its root holds none (an authoring error).
enemycontroller* zombie_of(const engine::Entity& part);

}  // namespace game
