// The physics layer's cost on a run-sized world: one ray cast and one sphere overlap through
// our layer against the same plain Bullet calls on the same world, and one fixed step with
// every zombie moving.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include "bench/physics/road_world.h"

namespace bench {
namespace {

RoadWorld& world() {
  static RoadWorld w;
  return w;
}
// Built before the first benchmark, so that none of them pays for it or for a cold cache.
[[maybe_unused]] RoadWorld& built = world();

// The player's shot along the road: it strikes the first zombie of the middle lane.
const engine::Ray kShot{{0, 1.5f, 4}, {0, 0, -1}};
constexpr float kShotLength = 50;
// A spawner's question about a place between the first zombie rows.
const engine::Vec3 kPlace{-1, 1, -17};
constexpr float kPlaceRadius = 1.5f;

void BM_RayCastOurs(benchmark::State& state) {
  engine::PhysicsWorld& physics = *world().physics;
  for (auto _ : state) benchmark::DoNotOptimize(physics.raycast(kShot, kShotLength));
}
BENCHMARK(BM_RayCastOurs);

void BM_RayCastBullet(benchmark::State& state) {
  btCollisionWorld& bullet = world().physics->native_world();
  const btVector3 from(kShot.origin.x, kShot.origin.y, kShot.origin.z);
  const btVector3 to =
      from + btVector3(kShot.direction.x, kShot.direction.y, kShot.direction.z) * kShotLength;
  for (auto _ : state) {
    btCollisionWorld::ClosestRayResultCallback hit(from, to);
    bullet.rayTest(from, to, hit);
    benchmark::DoNotOptimize(hit.m_collisionObject);
  }
}
BENCHMARK(BM_RayCastBullet);

void BM_SphereOverlapOurs(benchmark::State& state) {
  engine::PhysicsWorld& physics = *world().physics;
  for (auto _ : state)
    benchmark::DoNotOptimize(physics.overlap_sphere(kPlace, kPlaceRadius, engine::kAllLayers));
}
BENCHMARK(BM_SphereOverlapOurs);

// What a plain Bullet user writes: a sphere object, contactTest and a list of touched objects.
struct TouchedObjects : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                           const btCollisionObjectWrapper* b, int, int) override {
    const btCollisionObject* other =
        a->getCollisionObject() == probe ? b->getCollisionObject() : a->getCollisionObject();
    if (point.getDistance() <= 0 && (found.empty() || found.back() != other))
      found.push_back(other);
    return 0;
  }
  const btCollisionObject* probe = nullptr;
  std::vector<const btCollisionObject*> found;
};

void BM_SphereOverlapBullet(benchmark::State& state) {
  btCollisionWorld& bullet = world().physics->native_world();
  btSphereShape shape(kPlaceRadius);
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(
      btTransform(btQuaternion::getIdentity(), btVector3(kPlace.x, kPlace.y, kPlace.z)));
  for (auto _ : state) {
    TouchedObjects touched;
    touched.probe = &probe;
    bullet.contactTest(&probe, touched);
    benchmark::DoNotOptimize(touched.found.data());
  }
}
BENCHMARK(BM_SphereOverlapBullet);

void BM_FixedStepAllZombiesMoving(benchmark::State& state) {
  RoadWorld& w = world();
  for (auto _ : state) w.step();
}
BENCHMARK(BM_FixedStepAllZombiesMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
