// The physics layer's cost on a run-sized world: one ray cast and one sphere overlap through
// our layer against the same plain Bullet calls on the same world, a zombie's move-then-cast as
// each zombie does it every frame, and one fixed step with every zombie moving.
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <vector>

#include "bench/physics/road_world.h"
#include "engine/physics/physics_world_impl.h"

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

// A zombie's frame as the game runs it: its root walks a step, then it casts its ray ahead (from
// its eye, along +Z, 30 units), so each cast first brings the moved zombie's colliders into the
// physics world. One zombie, then all of them, each moving and casting in turn; they step back
// and forth between two places, and end where they began.
constexpr engine::Vec3 kEye{0, 1.75f, 0};  // the head's centre
constexpr engine::Vec3 kForward{0, 0, 1};
constexpr float kZombieRay = 30;
constexpr float kWalkStep = 1.5f / 60;  // a zombie's walk in one frame

// Moves `zombies` in turn and casts each one's ray, `state`'s iterations times; reports the hits.
void move_then_cast(benchmark::State& state, const std::vector<engine::Entity*>& zombies) {
  engine::PhysicsWorld& physics = *world().physics;
  std::vector<engine::Vec3> start;
  for (engine::Entity* z : zombies) start.push_back(z->position());
  long long casts = 0, hits = 0;
  bool ahead = false;
  for (auto _ : state) {
    ahead = !ahead;
    for (std::size_t i = 0; i < zombies.size(); ++i) {
      zombies[i]->set_position(start[i] + kForward * (ahead ? kWalkStep : 0.0f));
      const auto hit = physics.raycast({zombies[i]->position() + kEye, kForward}, kZombieRay);
      hits += hit.has_value();
      benchmark::DoNotOptimize(hit);
    }
    casts += static_cast<long long>(zombies.size());
  }
  for (std::size_t i = 0; i < zombies.size(); ++i) zombies[i]->set_position(start[i]);
  state.SetItemsProcessed(casts);
  state.counters["hit_share"] = casts ? static_cast<double>(hits) / static_cast<double>(casts) : 0;
}

// The middle lane's first zombie: its ray finds the player.
void BM_MoveThenCastOneZombie(benchmark::State& state) {
  move_then_cast(state, {world().zombies[2]});
}
BENCHMARK(BM_MoveThenCastOneZombie);

void BM_MoveThenCastEveryZombie(benchmark::State& state) {
  move_then_cast(state, world().zombies);
}
BENCHMARK(BM_MoveThenCastEveryZombie)->Unit(benchmark::kMicrosecond);

void BM_FixedStepAllZombiesMoving(benchmark::State& state) {
  RoadWorld& w = world();
  for (auto _ : state) w.step();
}
BENCHMARK(BM_FixedStepAllZombiesMoving)->Unit(benchmark::kMicrosecond);

// A fill's colliders going into Bullet and meeting their first move, the way our layer puts
// them in (every entry with the box its first update gives it, static ones straight among the
// resting entries) against Bullet's own addCollisionObject: 240 small kinematic boxes (forty
// zombies' parts) and 150 static ones (obstacles and walls) up the road, where the kinematic
// ones then walk a step. Taking them out again is not timed.
struct Fill {
  Fill() {
    for (int i = 0; i < 390; ++i) {
      auto o = std::make_unique<btCollisionObject>();
      const bool moving = i < 240;
      o->setCollisionShape(moving ? &part : &obstacle);
      o->setCollisionFlags(moving ? btCollisionObject::CF_KINEMATIC_OBJECT
                                  : btCollisionObject::CF_STATIC_OBJECT);
      const float x = static_cast<float>(i % 13) - 6, z = -40 - static_cast<float>(i / 13) * 2;
      o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(x, 1, z)));
      objects.push_back(std::move(o));
    }
  }
  btBoxShape part{btVector3(0.2f, 0.3f, 0.2f)};
  btBoxShape obstacle{btVector3(0.8f, 1, 0.8f)};
  std::vector<std::unique_ptr<btCollisionObject>> objects;
};

template <typename PutIn>
void fill(benchmark::State& state, PutIn put_in) {
  auto& bullet = static_cast<engine::physics_detail::RunnerWorld&>(world().physics->native_world());
  Fill f;
  for (auto _ : state) {
    for (auto& o : f.objects) put_in(bullet, *o);
    for (auto& o : f.objects) {
      if (!o->isKinematicObject()) continue;
      o->getWorldTransform().getOrigin() += btVector3(0, 0, kWalkStep);
      bullet.updateSingleAabb(o.get());
    }
    state.PauseTiming();
    for (auto& o : f.objects) {
      bullet.removeCollisionObject(o.get());
      o->getWorldTransform().getOrigin() -= btVector3(0, 0, o->isKinematicObject() ? kWalkStep : 0);
    }
    state.ResumeTiming();
  }
}

void BM_FillOurs(benchmark::State& state) {
  fill(state, [](engine::physics_detail::RunnerWorld& w, btCollisionObject& o) {
    w.add_collider_object(o);
  });
}
BENCHMARK(BM_FillOurs)->Unit(benchmark::kMicrosecond);

void BM_FillBullet(benchmark::State& state) {
  fill(state, [](engine::physics_detail::RunnerWorld& w, btCollisionObject& o) {
    w.addCollisionObject(&o);
  });
}
BENCHMARK(BM_FillBullet)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
