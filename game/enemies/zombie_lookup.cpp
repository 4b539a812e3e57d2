/*
 * Searches down from the root, so a hit on any limb reaches the same component.
 */
#include "game/enemies/zombie_lookup.h"

#include "engine/core/entity.h"
#include "game/enemies/enemycontroller.h"

namespace game {

enemycontroller* zombie_of(const engine::Entity& part) {
  return part.root().get_in_children<enemycontroller>();
}

}  // namespace game
