/*
 * Assembles the pieces that template builders share, each helper adding a child or component to
 * the entity it is given.
 */
#include "content/templates/parts.h"

#include "content/layers.h"
#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/world/zamanliyokedici.h"

namespace content::parts {

engine::Entity& child(engine::Entity& parent, std::string name, engine::Vec3 local, std::string tag,
                      int layer) {
  // Tag and layer go on this child alone, so a part can differ from its parent in both.
  engine::Entity& e = parent.create_child(std::move(name));
  e.set_local_position(local);
  e.tag = std::move(tag);
  e.set_layer(layer);
  return e;
}

engine::BoxCollider& box(engine::Entity& e, engine::Vec3 center, engine::Vec3 size, bool trigger) {
  auto& c = e.add<engine::BoxCollider>();
  c.set_center(center);
  c.set_size(size);
  c.set_trigger(trigger);
  return c;
}

engine::RigidBody& kinematic_body(engine::Entity& e) {
  auto& body = e.add<engine::RigidBody>();
  body.is_kinematic = true;
  body.use_gravity = false;
  return body;
}

void removal_mark(engine::Entity& root, engine::Vec3 center, engine::Vec3 size) {
  // The mark is a separate child so that the root keeps its own tag and layer, as pick-ups need;
  // it sits at the root's origin, which makes `center` root-local.
  engine::Entity& mark = child(root, "yoget", {}, "yoget", layers::kMarks);
  box(mark, center, size, /*trigger=*/true);
}

void self_removing(engine::Entity& root) {
  root.add<game::zamanlıyokedici>().obje = root;
}

}  // namespace content::parts
