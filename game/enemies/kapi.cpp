/*
 * Reacts only to entities tagged for the handgun: the trigger fires on the other entity's
 * animator, the disabled collider is its own.
 */
#include "game/enemies/kapi.h"

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"

namespace game {

void kapi::on_trigger_enter(engine::Collider& other) {
  if (other.entity().tag != "tabanca") return;
  other.entity().get<engine::AnimController>()->set_trigger("kapiyacarpti");
  get<engine::Collider>()->set_enabled(false);
}

}  // namespace game
