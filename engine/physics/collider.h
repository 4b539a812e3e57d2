#pragma once
// Colliders: box, sphere and capsule; solid or trigger; enabled or disabled; all switchable at
// run time. A collider belongs to the nearest rigid body on its entity or an ancestor; one with
// none is static and follows its entity if the entity is moved. Colliders follow their entity's
// scale; a zero scale (or size) on any axis takes the collider out of everything.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };
  virtual Shape shape() const = 0;

  // Centre in the entity's local space.
  Vec3 center() const { return center_; }
  void set_center(Vec3 c);
  bool is_trigger() const { return trigger_; }
  // Switching while overlapping something gives an enter of the new kind at the next step.
  void set_trigger(bool trigger);
  bool enabled() const { return enabled_; }
  // A disabled collider takes part in nothing: no events, no contacts, no query hits.
  void set_enabled(bool enabled);

  // A sphere in world space that holds the whole collider as its entity stands now, for cheap
  // checks of whether a query could reach it at all.
  struct Bounds {
    Vec3 center;
    float radius = 0;
  };
  Bounds world_bounds() const;

  // The body this collider belongs to, or nullptr for a static collider. Before the collider
  // is in a world (a template's), the nearest body component on its entity or above.
  RigidBody* attached_body() const;

  void on_load() override;
  void on_destroy() override;

 protected:
  Collider() = default;
  Collider(const Collider& o);
  void shape_changed();
  // The farthest any point of the unscaled shape lies from its centre.
  virtual float local_reach() const = 0;

 private:
  friend class PhysicsWorld;
  Vec3 center_{};
  bool trigger_ = false;
  bool enabled_ = true;
  PhysicsWorld* world_ = nullptr;  // not copied
  void* native_ = nullptr;         // the physics layer's own record, not copied
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
 public:
  Shape shape() const override { return Shape::Box; }
  float local_reach() const override { return length(size_) * 0.5f; }
  // Full extents along the entity's local axes.
  Vec3 size() const { return size_; }
  void set_size(Vec3 s) {
    size_ = s;
    shape_changed();
  }

 private:
  Vec3 size_ = Vec3::one();
};

// Scaled by the largest of the entity's axis scales.
class SphereCollider : public ComponentOf<SphereCollider, Collider> {
 public:
  Shape shape() const override { return Shape::Sphere; }
  float local_reach() const override { return radius_; }
  float radius() const { return radius_; }
  void set_radius(float r) {
    radius_ = r;
    shape_changed();
  }

 private:
  float radius_ = 0.5f;
};

// A capsule along the entity's local Y axis; `height` is the full height including the caps
// (a height under two radii makes it a sphere). The radius scales by the larger of the X and Z
// scales, the height by the Y scale.
class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
 public:
  Shape shape() const override { return Shape::Capsule; }
  float local_reach() const override { return std::max(radius_, height_ * 0.5f); }
  float radius() const { return radius_; }
  float height() const { return height_; }
  void set_radius(float r) {
    radius_ = r;
    shape_changed();
  }
  void set_height(float h) {
    height_ = h;
    shape_changed();
  }

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace engine
