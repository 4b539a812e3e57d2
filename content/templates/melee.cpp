// The melee "balta": an axe in the player's right hand. Its trigger has a kinematic body of its
// own, so what it touches is told to the axe alone, never to the player; it sits on the
// ignore-ray layer and is switched on only for the middle of the swing.
#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/templates.h"
#include "content/templates/parts.h"
#include "content/templates/wiring.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "game/enemies/balta.h"

namespace content {

namespace {
using Cond = engine::AnimController::Condition;

// Player-local: the player faces its own +Z.
constexpr engine::Vec3 kHand{0.45f, -0.1f, 0.9f};
constexpr float kSwing = 0.4f;

void add_swing(engine::Entity& axe) {
  auto& reach = axe.add<ColliderSwitch>();
  auto& anim = axe.add<engine::AnimController>();
  anim.states = {{"bekle", 1, true}, {"vurus", kSwing, false}};
  anim.transitions = {{"bekle", "vurus", {{Cond::Trigger, "vurma"}}}, {"vurus", "bekle", {}, true}};
  anim.events = {{"vurus", 0.05f, engine::Binding(reach, &ColliderSwitch::open)},
                 {"vurus", 0.3f, engine::Binding(reach, &ColliderSwitch::close)}};
}

}  // namespace

engine::Entity& add_melee(engine::Entity& player) {
  engine::Entity& axe = parts::child(player, "balta", kHand, "", layers::kIgnoreRaycast);
  parts::kinematic_body(axe);
  // Centred in front of the player's body, from 0.6 to 3 units ahead of it.
  auto& trigger = parts::box(axe, engine::Vec3{0, 0, 1.8f} - kHand, {2.2f, 2.2f, 2.4f}, true);
  trigger.set_enabled(false);
  auto& melee = axe.add<game::balta>();
  axe.add<CallEveryFrame>().call = engine::Binding(melee, &game::balta::vurma);
  add_swing(axe);
  looks::axe(axe);
  return axe;
}

}  // namespace content
