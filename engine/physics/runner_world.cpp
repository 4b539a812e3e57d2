// Bullet's world with a way in for colliders that suits a runner's road: most of what a fill
// puts in never moves, and what moves starts moving at once.
#include "engine/physics/physics_world_impl.h"

namespace engine::physics_detail {

namespace {

// Puts every pair of `proxy` with the leaves it overlaps in the pair cache, as Bullet does for
// a proxy it has just made (the pair's first proxy being the older).
struct NewPairs : btDbvt::ICollide {
  NewPairs(btDbvtBroadphase& b, btDbvtProxy& p) : broadphase(b), proxy(p) {}
  void Process(const btDbvtNode* leaf) override {
    if (leaf == proxy.leaf) return;
    auto* a = static_cast<btDbvtProxy*>(leaf->data);
    btDbvtProxy* b = &proxy;
    if (a->m_uniqueId > b->m_uniqueId) std::swap(a, b);
    broadphase.m_paircache->addOverlappingPair(a, b);
    ++broadphase.m_newpairs;
  }
  btDbvtBroadphase& broadphase;
  btDbvtProxy& proxy;
};

// A static collider goes straight into the broadphase's set of resting entries. Bullet would
// put it among the moving ones and move it over two steps later, taking it out of one tree and
// into the other: for a fill's obstacles, walls and road, that was a second insertion of each,
// in the copies' first frame.
btDbvtProxy* resting_proxy(btDbvtBroadphase& bp, btCollisionObject& object, const btVector3& lo,
                           const btVector3& hi) {
  auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
      btDbvtProxy(lo, hi, &object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  const btDbvtVolume box = btDbvtVolume::FromMM(lo, hi);
  proxy->m_uniqueId = ++bp.m_gid;
  proxy->stage = btDbvtBroadphase::STAGECOUNT;
  btDbvt& resting = bp.m_sets[btDbvtBroadphase::FIXED_SET];
  proxy->leaf = resting.insert(box, proxy);
  // Into the list of resting proxies, as the broadphase keeps it.
  btDbvtProxy*& list = bp.m_stageRoots[btDbvtBroadphase::STAGECOUNT];
  proxy->links[0] = nullptr;
  proxy->links[1] = list;
  if (list) list->links[0] = proxy;
  list = proxy;
  NewPairs pairs(bp, *proxy);
  btDbvt& moving = bp.m_sets[btDbvtBroadphase::DYNAMIC_SET];
  moving.collideTV(moving.m_root, box, pairs);
  resting.collideTV(resting.m_root, box, pairs);
  // What the broadphase does when entries come to rest: the resting tree is tidied a little
  // at each step for a while, and the pairs of entries that no longer overlap are dropped.
  bp.m_fixedleft = resting.m_leaves;
  bp.m_needcleanup = true;
  return proxy;
}

}  // namespace

void RunnerWorld::add_collider_object(btCollisionObject& object) {
  object.setWorldArrayIndex(m_collisionObjects.size());
  m_collisionObjects.push_back(&object);
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  btVector3 room(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  auto& bp = static_cast<btDbvtBroadphase&>(*getBroadphase());
  if (object.isStaticObject()) {
    object.setBroadphaseHandle(resting_proxy(bp, object, lo - room, hi + room));
    return;
  }
  // A moving collider's entry gets room for its first moves (the broadphase's margin and half
  // the box, in every direction, the way of the move being unknown yet), so that it does not
  // leave its entry and find its pairs again at once. More room all round would keep more
  // leaves along every ray until the collider first leaves it.
  room += (hi - lo) * btScalar(0.5) + btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin);
  object.setBroadphaseHandle(bp.createProxy(
      lo - room, hi + room, object.getCollisionShape()->getShapeType(), &object,
      btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter, m_dispatcher1));
}

}  // namespace engine::physics_detail
