#include "engine/look/drawn_pose.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"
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
    shifts_.push_back({&e, real, drawn, turn});
  }
}

const DrawnPoses::Shift* DrawnPoses::shift_of(const Entity& e) const {
  if (shifts_.empty()) return nullptr;
  for (const Entity* x = &e; x; x = x->parent())
    for (const Shift& s : shifts_)
      if (s.body == x) return &s;
  return nullptr;
}

Mat4 DrawnPoses::world_matrix(const Entity& e) const {
  Mat4 real = engine::world_matrix(e);
  const Shift* s = shift_of(e);
  if (!s) return real;
  return Mat4::trs(s->drawn, s->turn, Vec3::one()) * Mat4::translation(-s->real) * real;
}

Vec3 DrawnPoses::position(const Entity& e) const {
  const Shift* s = shift_of(e);
  return s ? s->drawn + s->turn * (e.position() - s->real) : e.position();
}

Quat DrawnPoses::rotation(const Entity& e) const {
  const Shift* s = shift_of(e);
  return s ? s->turn * e.rotation() : e.rotation();
}

}  // namespace engine
