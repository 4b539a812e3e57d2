#include "game/enemies/balta.h"

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/enemies/enemycontroller.h"
#include "game/enemies/zombie_lookup.h"

namespace game {

void balta::on_start() {
  anim = get<engine::AnimController>();
}

void balta::vurma() {
  if (input().mouse_button_went_down()) anim->set_trigger("vurma");
}

void balta::on_trigger_enter(engine::Collider& other) {
  // A body touch kills the same way a head touch does.
  if (other.entity().tag == "enemybody") zombie_of(other.entity())->hitreactionhead();
  if (other.entity().tag == "kafa") zombie_of(other.entity())->hitreactionhead();
}

}  // namespace game
