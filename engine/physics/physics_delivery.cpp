// Handing out a step's notifications. Handlers may change anything meanwhile; Bullet is not
// touched here, and what they change is picked up by the next sync. What an earlier handler of
// the same delivery did can drop a notification; see physics_world.h for the rule, and for the
// rule that an entity hears a touch with one other collider once per delivery.
#include <unordered_set>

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

// Whether `rec` may still take part in `ev`. Every trigger enter computed in the step goes out
// even if a handler has switched one of its colliders off since: a door that disables its own
// trigger on one collider's enter must not hide that door from the others met in the same step.
bool still_takes_part(const ColliderRec& rec, const TouchEvent& ev, const Scene& scene) {
  if (rec.dead) return false;
  const Collider& c = *rec.collider;
  const Entity& e = c.entity();
  const bool enabled_counts = !(ev.trigger && ev.phase == TouchPhase::kEnter);
  return (c.enabled() || !enabled_counts) && e.active_in_hierarchy() && !scene.removal_due(e) &&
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

// What one entity has heard in this delivery: a notification of one kind and phase about one
// other collider.
struct Heard {
  const Entity* entity;
  const ColliderRec* other;
  int kind_and_phase;
  bool operator==(const Heard&) const = default;
};

struct HeardHash {
  std::size_t operator()(const Heard& h) const {
    std::size_t x = std::hash<const void*>{}(h.entity);
    x ^= std::hash<const void*>{}(h.other) + 0x9e3779b97f4a7c15ull + (x << 6) + (x >> 2);
    return x ^ static_cast<std::size_t>(h.kind_and_phase);
  }
};

class Delivery {
 public:
  explicit Delivery(const Scene& scene) : scene_(scene) {}

  void side(const TouchEvent& ev, const ColliderRec& self, const ColliderRec& other) {
    Entity& own = self.collider->entity();
    send(own, ev, self, other);
    if (self.body) {
      Entity& body_entity = self.body->body->entity();
      if (&body_entity != &own) send(body_entity, ev, self, other);
    }
  }

 private:
  // Sends `ev` to the components of `e`, as seen from `self`, unless `e` has heard it already
  // through another of its colliders. Components added by a handler wait for the next
  // notification; none is ever removed during a frame.
  void send(Entity& e, const TouchEvent& ev, const ColliderRec& self, const ColliderRec& other) {
    const Heard key{&e, &other, ev.trigger * 3 + static_cast<int>(ev.phase)};
    if (heard_.count(key)) return;
    const std::size_t n = e.components().size();
    for (std::size_t i = 0; i < n; ++i) {
      if (!still_takes_part(self, ev, scene_) || !still_takes_part(other, ev, scene_)) return;
      if (i == 0) heard_.insert(key);
      call(*e.components()[i], ev, *other.collider);
    }
  }

  const Scene& scene_;
  std::unordered_set<Heard, HeardHash> heard_;
};

}  // namespace

void PhysicsWorld::Impl::deliver() {
  Delivery delivery(scene);
  for (const TouchEvent& ev : events) {
    delivery.side(ev, *ev.a, *ev.b);
    delivery.side(ev, *ev.b, *ev.a);
  }
  events.clear();
}

}  // namespace engine
