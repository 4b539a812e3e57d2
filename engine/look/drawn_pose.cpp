#include "engine/look/drawn_pose.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/look/drawn_offset.h"
#include "engine/look/entity_matrix.h"
#include "engine/physics/rigid_body.h"

namespace engine {
namespace {

Vec3 lerp(Vec3 a, Vec3 b, float t) {
  return a + (b - a) * t;
}

// Between two rotations along the shorter way; one step turns a body only a little, where this
// and a true slerp agree.
Quat nlerp(Quat a, Quat b, float t) {
  if (a == b) return a;
  float d = a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
  if (d < 0) b = {-b.w, -b.x, -b.y, -b.z};
  Quat q{a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
         a.z + (b.z - a.z) * t};
  return q.normalized();
}

}  // namespace

DrawnPoses::DrawnPoses(Scene& scene) {
  const float t = scene.fixed_step_fraction();
  // Offsets first: each is placed by its entity's real pose, before the body above it moves.
  for (DrawnOffset* o : scene.all<DrawnOffset>()) {
    const Entity& e = o->entity();
    if (!e.active_in_hierarchy() || (o->move == Vec3{} && o->turn == Vec3{})) continue;
    const Vec3 at = e.position();
    const Quat r = e.rotation();
    shifts_.push_back({&e, at, at + r * o->move, r * Quat::euler(o->turn) * r.conjugate(), false});
  }
  for (RigidBody* body : scene.all<RigidBody>()) {
    const RigidBody::StepPoses& s = body->last_step();
    const Entity& e = body->entity();
    if (!s.stepped || !e.active_in_hierarchy()) continue;
    // Moved by the game since the step (placed anew): drawn where it stands, no slide.
    const Vec3 real = e.position();
    const Quat real_turn = e.rotation();
    if (!(real == s.to_position) || !(real_turn == s.to_rotation)) continue;
    const Vec3 drawn = lerp(s.from_position, s.to_position, t);
    const Quat turn = nlerp(s.from_rotation, s.to_rotation, t) * real_turn.conjugate();
    if (drawn == real && turn == Quat::identity()) continue;
    shifts_.push_back({&e, real, drawn, turn, true});
  }
}

template <class F>
void DrawnPoses::each_shift_of(const Entity& e, F f) const {
  if (shifts_.empty()) return;
  bool body_found = false;
  for (const Entity* x = &e; x; x = x->parent()) {
    for (const Shift& s : shifts_) {
      if (s.owner != x || (s.body && body_found)) continue;
      f(s);
      body_found = body_found || s.body;
    }
  }
}

Mat4 DrawnPoses::world_matrix(const Entity& e) const {
  Mat4 m = engine::world_matrix(e);
  each_shift_of(e, [&](const Shift& s) {
    m = Mat4::trs(s.to, s.turn, Vec3::one()) * Mat4::translation(-s.from) * m;
  });
  return m;
}

Vec3 DrawnPoses::position(const Entity& e) const {
  Vec3 p = e.position();
  each_shift_of(e, [&](const Shift& s) { p = s.point(p); });
  return p;
}

Quat DrawnPoses::rotation(const Entity& e) const {
  Quat q = e.rotation();
  each_shift_of(e, [&](const Shift& s) { q = s.turn * q; });
  return q;
}

}  // namespace engine
