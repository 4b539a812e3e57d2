#include "game/enemies/balta.h"

#include <string>

#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/touch_ownership.h"
#include "game/enemies/enemycontroller.h"
#include "game/enemies/zombie_lookup.h"
#include "game/player/run_tally.h"

namespace game {

void balta::on_start() {
  anim = get<engine::AnimController>();
}

void balta::vurma() {
  // A tap on a button (fire, reload, switch) is the button's, not a swing of the axe.
  if (engine::press_free(scene())) anim->set_trigger("vurma");
}

void balta::on_trigger_enter(engine::Collider& other) {
  // A body touch kills the same way a head touch does; a zone on something that is no zombie
  // takes nothing.
  const std::string& tag = other.entity().tag;
  const HitBy hitting(*this, Hitter::Axe);
  if (tag == "enemybody")
    if (auto* z = zombie_of(other.entity())) z->hitreactionhead();
  if (tag == "kafa")
    if (auto* z = zombie_of(other.entity())) z->hitreactionhead();
}

}  // namespace game
