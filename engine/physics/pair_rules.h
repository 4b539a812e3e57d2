#pragma once
// Which pairs of Bullet objects the world looks at, and which of them push each other.
//
// Collider against collider (for notifications): never two of one body, never two static
// ones; with a trigger on either side always (so kinematic and static partners are not lost to
// Bullet's default filter); two solids only when a dynamic body owns one of them.
// Dynamic body against collider (for motion): only solid colliders of static or kinematic
// owners; the colliders of dynamic bodies meet each other through their own objects.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/layers.h"

namespace engine {
class Entity;
}

namespace engine::physics_detail {

// The layer of `e` as an index 0..31; an index out of range counts as the default layer.
int layer_of(const Entity& e);

// The part of the rules that holds for as long as both objects stay in the world unchanged.
bool pair_allowed(const btCollisionObject& a, const btCollisionObject& b);
// pair_allowed plus the collision matrix, which may change at any time.
bool pair_wanted(const btCollisionObject& a, const btCollisionObject& b, const Layers& layers);
// True when one side is a dynamic body: only those pairs push.
bool pair_responds(const btCollisionObject& a, const btCollisionObject& b);

// Turns pairs away as soon as they meet. The world shows each collider to the broadphase again
// when its layer or the matrix changes, so a pair turned away then is found again.
class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const Layers& layers) : layers_(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  const Layers& layers_;
};

class PairDispatcher : public btCollisionDispatcher {
 public:
  PairDispatcher(btCollisionConfiguration* config, const Layers& layers)
      : btCollisionDispatcher(config), layers_(layers) {}
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override;

 private:
  const Layers& layers_;
};

}  // namespace engine::physics_detail
