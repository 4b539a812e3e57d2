#pragma once
// The inside of PhysicsWorld: Bullet's world and the records that tie it to the scene.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/entity.h"
#include "engine/physics/pair_rules.h"
#include "engine/physics/physics_records.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/touch_tracker.h"

namespace engine {

namespace physics_detail {

// Bullet's world, with one way in of our own for colliders.
class RunnerWorld : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
  // As addCollisionObject, but the broadphase gets the box a box update would give the object
  // (its shape's box widened by the contact threshold, and a moving one's room ahead) from the
  // start. Bullet's own way in takes the bare box, so the object's first update no longer fits
  // its tree entry, and it is taken out and put back in, its pairs looked for again: a fill's
  // copies paid for that twice.
  void add_collider_object(btCollisionObject& object);
};

}  // namespace physics_detail

struct PhysicsWorld::Impl {
  Impl(Scene& scene, const Layers& layers);
  ~Impl();

  // What the world knows about one entity.
  struct Slot {
    EntityId entity;  // generation 0: unused
    std::vector<physics_detail::ColliderRec*> colliders;
    physics_detail::BodyRec* body = nullptr;
  };
  // The slot of `e`, or nullptr if the world knows nothing of it.
  Slot* find_slot(const Entity& e);
  Slot& make_slot(const Entity& e);
  void drop_slot_if_empty(const Entity& e);

  // Registry (physics_registry.cpp).
  physics_detail::ColliderRec* add_collider(Collider& c);
  void remove_collider(physics_detail::ColliderRec& rec);
  physics_detail::BodyRec* add_body(RigidBody& b, Vec3 velocity, Vec3 angular_velocity);
  void remove_body(physics_detail::BodyRec& rec);
  void mark(physics_detail::ColliderRec& rec);
  void mark(physics_detail::BodyRec& rec);
  // Marks everything under `e` (itself included) for the next sync.
  void mark_subtree(const Entity& e, std::uint8_t what);
  // The broadphase turns pairs away by layer as they meet; these show colliders to it afresh
  // when that answer may have changed: `e`'s own colliders, or every object in the world.
  void layer_changed(const Entity& e);
  void refilter_all();
  // What a move of a root marks, in the order a walk of its subtree would mark it. Moving roots
  // (zombies, the player) are the common case, and their trees rarely change, so the walk is
  // kept until any tree or any registration changes.
  struct RootMarks {
    EntityId root;  // generation 0: unused
    std::uint32_t version = 0;
    std::vector<std::uint32_t> slots;  // the walk's slots with something in them, in its order
  };
  void walk_subtree(const Entity& e, std::uint8_t what, RootMarks* record);
  void mark_slot(Slot& slot, std::uint8_t what);
  void trees_changed() { ++trees_version; }
  // The nearest registered body on `e` or an ancestor.
  physics_detail::BodyRec* nearest_body(const Entity& e);
  void free_graveyard() { graveyard.clear(); }

  // Keeping Bullet in step with the scene (physics_sync.cpp). Cheap when nothing changed.
  void sync();
  void sync_collider(physics_detail::ColliderRec& rec);
  void set_owner(physics_detail::ColliderRec& rec, physics_detail::BodyRec* body);
  void take_out(physics_detail::ColliderRec& rec);
  void put_in(physics_detail::ColliderRec& rec);

  // Dynamic bodies (physics_bodies.cpp).
  void check_authored_bodies();
  void sync_body(physics_detail::BodyRec& rec);
  void rebuild_compound(physics_detail::BodyRec& rec);
  void apply_authored(physics_detail::BodyRec& rec);
  void apply_locks(physics_detail::BodyRec& rec);
  void push_pending_forces();
  void write_back();
  void set_velocities(physics_detail::BodyRec& rec, Vec3 linear, Vec3 angular);
  void step(float dt, Vec3 gravity);
  void stop_at_first_wall(physics_detail::BodyRec& rec);
  void apply_axis_drag(physics_detail::BodyRec& rec, float dt);

  // Resting far from what moves (physics_parking.cpp).
  void park_some();
  void unpark(physics_detail::ColliderRec& rec);
  // Brings back every parked collider whose box lies within `reach` of the box lo..hi.
  void unpark_near(const btVector3& lo, const btVector3& hi, btScalar reach);
  void unpark_near(const btCollisionObject& object, btScalar reach);
  void unpark_all();
  // Brings back what lies near the broadphase's box around everything that moves.
  void unpark_near_moving();
  void unpark_near_bodies(float dt);

  // Notifications (physics_delivery.cpp).
  void deliver();

  // Queries (physics_queries.cpp).
  std::optional<RayHit> raycast(const Ray& ray, float length, LayerMask mask);
  std::vector<Collider*> overlap_sphere(Vec3 center, float radius, LayerMask mask);

  Scene& scene;
  const Layers& layers;
  btDefaultCollisionConfiguration config;
  physics_detail::PairDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  physics_detail::PairFilter filter;
  btSequentialImpulseConstraintSolver solver;
  physics_detail::RunnerWorld world;
  btSphereShape probe_shape{1};
  btCollisionObject probe;  // the sphere of overlap queries

  // By entity slot index: entities are looked up on every move, so this must be quick.
  std::vector<Slot> slots;
  std::vector<const Entity*> walk;    // reused by mark_subtree
  std::vector<RootMarks> root_marks;  // by entity slot index
  std::uint32_t trees_version = 1;
  std::uint32_t layers_version = 0;  // the matrix's version the broadphase's pairs follow
  std::vector<std::unique_ptr<physics_detail::ColliderRec>> colliders;
  std::vector<std::unique_ptr<physics_detail::ColliderRec>> graveyard;  // see ColliderRec::dead
  std::vector<std::unique_ptr<physics_detail::BodyRec>> bodies;
  std::vector<physics_detail::ColliderRec*> dirty_colliders;
  std::vector<physics_detail::BodyRec*> dirty_bodies;
  physics_detail::TouchTracker touches;
  std::vector<physics_detail::TouchEvent> events;
  btDbvt parked;                // parked colliders' boxes, their records as the leaves' data
  std::size_t park_cursor = 0;  // where the next look for colliders to park starts
  std::uint32_t next_id = 1;
  std::uint32_t query_stamp = 0;
  Vec3 world_gravity{0, 0, 0};
};

}  // namespace engine
