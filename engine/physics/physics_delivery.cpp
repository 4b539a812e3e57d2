// Handing out a step's notifications. Handlers may change anything meanwhile; Bullet is not
// touched here, and what they change is picked up by the next sync. A notification whose
// collider was disabled, deactivated, shrunk away or doomed to removal by an earlier handler of
// the same delivery is dropped.
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/collider_geometry.h"
#include "engine/physics/physics_world_impl.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using physics_detail::ColliderRec;
using physics_detail::TouchEvent;
using physics_detail::TouchPhase;

namespace {

bool still_takes_part(const ColliderRec& rec, const Scene& scene) {
  if (rec.dead) return false;
  const Collider& c = *rec.collider;
  const Entity& e = c.entity();
  return c.enabled() && e.active_in_hierarchy() && !scene.removal_due(e) &&
         physics_detail::has_volume(c, physics_detail::collider_scale(c));
}

void call(Component& target, const TouchEvent& ev, Collider& other) {
  using Handler = void (Component::*)(Collider&);
  // By kind (contact, trigger), then by phase in TouchPhase's order: exit, enter, stay.
  static constexpr Handler kHandlers[2][3] = {
      {&Component::on_contact_exit, &Component::on_contact_enter, &Component::on_contact_stay},
      {&Component::on_trigger_exit, &Component::on_trigger_enter, &Component::on_trigger_stay}};
  (target.*kHandlers[ev.trigger][static_cast<int>(ev.phase)])(other);
}

// Sends `ev` to the components of `e`, as seen from `self`. Components added by a handler wait
// for the next notification; none is ever removed during a frame.
void send(Entity& e, const TouchEvent& ev, const ColliderRec& self, const ColliderRec& other,
          const Scene& scene) {
  const std::size_t n = e.components().size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!still_takes_part(self, scene) || !still_takes_part(other, scene)) return;
    call(*e.components()[i], ev, *other.collider);
  }
}

void send_side(const TouchEvent& ev, const ColliderRec& self, const ColliderRec& other,
               const Scene& scene) {
  Entity& own = self.collider->entity();
  send(own, ev, self, other, scene);
  if (self.body) {
    Entity& body_entity = self.body->body->entity();
    if (&body_entity != &own) send(body_entity, ev, self, other, scene);
  }
}

}  // namespace

void PhysicsWorld::Impl::deliver() {
  for (const TouchEvent& ev : events) {
    send_side(ev, *ev.a, *ev.b, scene);
    send_side(ev, *ev.b, *ev.a, scene);
  }
  events.clear();
}

}  // namespace engine
