// Colliders that rest far from everything that moves leave Bullet's broadphase, so that what a
// long run leaves behind it costs the frame nothing: they wait in a tree of their own, and go
// back in as they were the moment anything comes near them (a moving collider, a body's step,
// a ray or a sphere query). Nothing can tell the difference: a parked collider has no pairs and
// no touches, and it is back before anything could touch it.
#include "engine/physics/physics_world_impl.h"

namespace engine {

using physics_detail::ColliderRec;

namespace {

// How far beyond the box around everything that moves a resting collider must lie to be parked,
// and how near that box brings a parked one back: apart, so that nothing goes out and in again.
constexpr btScalar kParkDistance = 100;
constexpr btScalar kComeBack = 4;
// Colliders looked at in a frame, and parked at most in a frame: a removal walks Bullet's pairs.
constexpr int kParkLooks = 32;
constexpr int kParkMost = 2;

btDbvtVolume widened(const btDbvtVolume& v, btScalar by) {
  btDbvtVolume w = v;
  w.Expand(btVector3(by, by, by));
  return w;
}

// Whether an object other than a static one rests in the box: it may be touching.
struct RestingMover : btDbvt::ICollide {
  void Process(const btDbvtNode* leaf) override {
    const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
    if (!static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject())
      found = true;
  }
  bool found = false;
};

struct ParkedIn : btDbvt::ICollide {
  explicit ParkedIn(std::vector<ColliderRec*>& o) : out(o) {}
  void Process(const btDbvtNode* leaf) override {
    out.push_back(static_cast<ColliderRec*>(leaf->data));
  }
  std::vector<ColliderRec*>& out;
};

}  // namespace

void PhysicsWorld::Impl::park_some() {
  // The broadphase keeps whatever moved in the last steps in its dynamic set, apart from what
  // rests; that set's box holds every moving collider and body.
  const btDbvtNode* moving = broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET].m_root;
  if (!moving || colliders.empty()) return;
  const btDbvt& resting = broadphase.m_sets[btDbvtBroadphase::FIXED_SET];
  const btDbvtVolume near_moving = widened(moving->volume, kParkDistance);
  int parked_now = 0;
  for (int i = 0; i < kParkLooks && parked_now < kParkMost; ++i) {
    if (park_cursor >= colliders.size()) park_cursor = 0;
    ColliderRec& rec = *colliders[park_cursor++];
    if (rec.body || !rec.in_world || rec.parked || rec.dirty) continue;
    const auto* proxy = static_cast<const btDbvtProxy*>(rec.object.getBroadphaseHandle());
    if (proxy->stage != btDbvtBroadphase::STAGECOUNT) continue;  // not resting yet
    const btDbvtVolume box = proxy->leaf->volume;
    if (Intersect(box, near_moving)) continue;
    RestingMover mover;
    resting.collideTV(resting.m_root, box, mover);
    if (mover.found) continue;
    world.removeCollisionObject(&rec.object);
    rec.parked = parked.insert(box, &rec);
    ++parked_now;
  }
}

void PhysicsWorld::Impl::unpark(ColliderRec& rec) {
  if (!rec.parked) return;
  parked.remove(rec.parked);
  rec.parked = nullptr;
  world.add_collider_object(rec.object);
  rec.object.forceActivationState(ISLAND_SLEEPING);
}

void PhysicsWorld::Impl::unpark_near(const btVector3& lo, const btVector3& hi, btScalar reach) {
  if (!parked.m_root) return;
  const btDbvtVolume box = widened(btDbvtVolume::FromMM(lo, hi), reach);
  if (!Intersect(parked.m_root->volume, box)) return;
  std::vector<ColliderRec*> found;
  ParkedIn collect(found);
  parked.collideTV(parked.m_root, box, collect);
  for (ColliderRec* rec : found) unpark(*rec);
}

void PhysicsWorld::Impl::unpark_near(const btCollisionObject& object, btScalar reach) {
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  unpark_near(lo, hi, reach);
}

void PhysicsWorld::Impl::unpark_near_moving() {
  const btDbvtNode* moving = broadphase.m_sets[btDbvtBroadphase::DYNAMIC_SET].m_root;
  if (moving) unpark_near(moving->volume.Mins(), moving->volume.Maxs(), kComeBack);
}

void PhysicsWorld::Impl::unpark_near_bodies(float dt) {
  if (!parked.m_root) return;
  for (auto& b : bodies) {
    if (!b->in_world) continue;
    const btScalar travel = b->sim->getLinearVelocity().length() * dt;
    unpark_near(*b->sim, kComeBack + 2 * travel);
  }
}

void PhysicsWorld::Impl::unpark_all() {
  if (parked.m_root) unpark_near(parked.m_root->volume.Mins(), parked.m_root->volume.Maxs(), 0);
}

}  // namespace engine
