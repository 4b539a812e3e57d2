/*
 * Moves its entity onto the player each update and destroys what enters its trigger, chosen by
 * tag.
 */
#include "game/world/yokedici31.h"

#include "engine/core/entity.h"
#include "engine/physics/collider.h"

namespace game {

void yokedici31::update() {
  entity().set_position(player->position());
}

void yokedici31::on_trigger_enter(engine::Collider& other) {
  engine::Entity& touched = other.entity();
  // The tag is read from the touched part, but its root is destroyed, so the whole object goes.
  engine::Entity& root = touched.root();
  if (touched.tag == "handgunammopack") {
    destroy(root);
  }
  if (touched.tag == "yoget") {
    log("yog oldu valla");
    destroy(root);
  }
  if (touched.tag == "enemybody") {
    log("valla degdi");
    destroy(touched);
    destroy(root);
  }
  if (touched.tag == "engel") {
    log("aga engele değdi amk");
    destroy(root);
  }
}

}  // namespace game
