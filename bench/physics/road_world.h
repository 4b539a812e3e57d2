#pragma once
// The benchmark's world: a road with 300 kinematic zombies of six colliders each, 100 static
// obstacles and a running player, built through the engine the way the game builds its run.
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"

namespace bench {

struct RoadWorld {
  static constexpr int kZombies = 300;
  static constexpr int kObstacles = 100;

  RoadWorld();
  // Walks every zombie one fixed step along +Z (turning back now and then, so that the road
  // under them stays the same) and runs one fixed step.
  void step();

  engine::NullLog log;
  engine::MemoryStore store;
  engine::ScriptedRandom random;
  engine::Engine engine{log, store, random};
  engine::PhysicsWorld* physics = nullptr;
  std::vector<engine::Entity*> zombies;
  engine::Entity* player = nullptr;
  int steps = 0;
};

}  // namespace bench
