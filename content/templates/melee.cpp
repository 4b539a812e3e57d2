// The melee "balta": an axe in the player's left hand, held under the camera so it stays in
// view whatever the pitch. Its reach has a kinematic body of its own, so what it touches is told
// to the axe alone, never to the player; it sits on the ignore-ray layer, is switched on only
// for the middle of the swing, and is kept level in front of the player's body, so a view
// tilted towards the road does not swing it into the ground.
#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "content/templates/wiring.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "game/enemies/balta.h"

namespace content {

namespace {
using Cond = engine::AnimController::Condition;

// Holder-local (the camera's): low on the left, the head of the axe at the edge of the view.
constexpr engine::Vec3 kHand{-0.62f, -0.82f, 1.0f};
// Leaning out to the left, the blade towards the road's centre.
constexpr engine::Vec3 kHandTurn{0, 0, 28};
// Body-local: centred in front of the player's body, from 0.6 to 3 units ahead of it, from
// the road to 2.2 above it.
constexpr engine::Vec3 kReachCenter{0, 0, 1.8f};
constexpr engine::Vec3 kReachSize{2.2f, 2.2f, 2.4f};
constexpr float kSwing = 0.4f;

void add_swing(engine::Entity& axe, ColliderSwitch& reach) {
  auto& anim = axe.add<engine::AnimController>();
  anim.edit_states() = {{"bekle", 1, true}, {"vurus", kSwing, false}};
  anim.edit_transitions() = {{"bekle", "vurus", {{Cond::Trigger, "vurma"}}},
                             {"vurus", "bekle", {}, true}};
  anim.edit_events() = {{"vurus", 0.05f, engine::Binding(reach, &ColliderSwitch::open)},
                        {"vurus", 0.3f, engine::Binding(reach, &ColliderSwitch::close)}};
}

}  // namespace

engine::Entity& add_melee(engine::Entity& holder) {
  engine::Entity& axe = parts::child(holder, "balta", kHand, "", layers::kIgnoreRaycast);
  axe.set_local_rotation(engine::Quat::euler(kHandTurn));
  parts::kinematic_body(axe);
  engine::Entity& body = holder.root();

  engine::Entity& reach = parts::child(axe, "vurusalani", {}, "", layers::kIgnoreRaycast);
  auto& keep = reach.add<KeepInFrame>();
  keep.frame = body;
  keep.offset = kReachCenter;
  reach.set_position(body.transform_point(kReachCenter));
  reach.set_rotation(body.rotation());
  parts::box(reach, {}, kReachSize, true).set_enabled(false);

  auto& melee = axe.add<game::balta>();
  axe.add<CallEveryFrame>().call = engine::Binding(melee, &game::balta::vurma);
  add_swing(axe, reach.add<ColliderSwitch>());
  looks::axe(axe);
  return axe;
}

}  // namespace content
