/*
 * Decides whether two Bullet objects meet and whether they push. The user index leads from each
 * object to its collider or body record; pair_allowed applies the ownership rules to those, and
 * pair_wanted adds the collision matrix. The broadphase filter and the dispatcher both ask
 * pair_wanted, so a matrix change also stops pairs already found.
 */
#include "engine/physics/pair_rules.h"

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_records.h"

namespace engine::physics_detail {

int layer_of(const Entity& e) {
  return e.layer() >= 0 && e.layer() < 32 ? e.layer() : 0;
}

namespace {

bool dynamic_owner(const ColliderRec& c) {
  return c.body && c.body->dynamic;
}

bool colliders_allowed(const ColliderRec& a, const ColliderRec& b) {
  // Tested before triggers, so a body's trigger never meets its own solids.
  if (a.body == b.body) return false;  // one body, or both static
  if (a.trigger || b.trigger) return true;
  return dynamic_owner(a) || dynamic_owner(b);
}

bool body_allowed(const BodyRec& body, const ColliderRec& c) {
  // A dynamic owner's solids already meet this body through their own compound; accepting them
  // here too would push twice.
  return !c.trigger && c.body != &body && !dynamic_owner(c);
}

}  // namespace

bool pair_allowed(const btCollisionObject& a, const btCollisionObject& b) {
  ColliderRec* ca = collider_rec(&a);
  ColliderRec* cb = collider_rec(&b);
  if (ca && cb) return colliders_allowed(*ca, *cb);
  BodyRec* ba = body_rec(&a);
  BodyRec* bb = body_rec(&b);
  if (ba && bb) return ba != bb;
  if (ba && cb) return body_allowed(*ba, *cb);
  if (bb && ca) return body_allowed(*bb, *ca);
  return false;  // the query probe, or an object the world does not know
}

bool pair_wanted(const btCollisionObject& a, const btCollisionObject& b, const Layers& layers) {
  if (!pair_allowed(a, b)) return false;
  ColliderRec* ca = collider_rec(&a);
  ColliderRec* cb = collider_rec(&b);
  if (ca && cb)
    return layers.collides(layer_of(ca->collider->entity()), layer_of(cb->collider->entity()));
  // A dynamic body's compound mixes layers; it meets what any of its solids would meet.
  BodyRec* ba = body_rec(&a);
  BodyRec* bb = body_rec(&b);
  if (ba && bb) {
    // Solids on layers 0 and 3 give solid_layers 0b1001, so the mask of either layer can admit the
    // pair; an empty compound meets nothing.
    for (int l = 0; l < 32; ++l)
      if ((ba->solid_layers >> l & 1u) && (layers.collision_mask(l) & bb->solid_layers))
        return true;
    return false;
  }
  // Only body against collider gets this far, so exactly one of ba and bb is set, and the opposite
  // collider record is too.
  const BodyRec& body = ba ? *ba : *bb;
  const ColliderRec& c = ca ? *ca : *cb;
  return (layers.collision_mask(layer_of(c.collider->entity())) & body.solid_layers) != 0;
}

bool pair_responds(const btCollisionObject& a, const btCollisionObject& b) {
  return body_rec(&a) || body_rec(&b);
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  return pair_wanted(*static_cast<btCollisionObject*>(a->m_clientObject),
                     *static_cast<btCollisionObject*>(b->m_clientObject), layers_);
}

bool PairDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  return pair_wanted(*a, *b, layers_);
}

bool PairDispatcher::needsResponse(const btCollisionObject* a, const btCollisionObject* b) {
  return pair_responds(*a, *b) && a->hasContactResponse() && b->hasContactResponse();
}

}  // namespace engine::physics_detail
