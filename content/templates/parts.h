#pragma once
// Small building blocks the template builders share: child entities, box colliders, kinematic
// bodies, removal marks, and the palette the road is painted in.
#include <string>

#include "engine/math/vec.h"

namespace engine {
class BoxCollider;
class Entity;
class RigidBody;
}  // namespace engine

namespace content::parts {

// A child of `parent` at `local` with `tag` and `layer`.
engine::Entity& child(engine::Entity& parent, std::string name, engine::Vec3 local,
                      std::string tag = "", int layer = 0);
// A box collider of `size` centred at `center` (entity-local) on `e`.
engine::BoxCollider& box(engine::Entity& e, engine::Vec3 center, engine::Vec3 size, bool trigger);
// A body that follows its entity's transform and feels no gravity.
engine::RigidBody& kinematic_body(engine::Entity& e);
// A "yoget" mark under `root` that lets the trailing cleaner remove it whole.
void removal_mark(engine::Entity& root, engine::Vec3 center, engine::Vec3 size);
// `root` destroys itself 80 s after its first frame tick (effects nobody else removes).
void self_removing(engine::Entity& root);

namespace color {
constexpr engine::Color kAsphalt{0.16f, 0.16f, 0.18f, 1};
constexpr engine::Color kLaneMark{0.9f, 0.9f, 0.85f, 1};
constexpr engine::Color kConcrete{0.55f, 0.55f, 0.52f, 1};
constexpr engine::Color kHazard{1.0f, 0.8f, 0.1f, 1};
constexpr engine::Color kRust{0.75f, 0.35f, 0.12f, 1};
constexpr engine::Color kBrick{0.55f, 0.22f, 0.16f, 1};
constexpr engine::Color kDoor{0.25f, 0.85f, 0.35f, 1};
constexpr engine::Color kSkin{0.45f, 0.6f, 0.35f, 1};
constexpr engine::Color kRags{0.3f, 0.25f, 0.35f, 1};
constexpr engine::Color kBlood{0.7f, 0.03f, 0.03f, 1};
}  // namespace color

}  // namespace content::parts
