#include "app/frame_times.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "engine/core/engine.h"
#include "game/enemies/enemycontroller.h"

namespace app {

double timed_step(engine::Engine& engine, float dt) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  engine.step(dt);
  const Clock::time_point end = Clock::now();
  return std::chrono::duration<double, std::micro>(end - start).count();
}

int live_zombies(const engine::Scene& scene) {
  // A walk over the roots (a zombie's component is on its root) rather than Scene::all: asking
  // the scene for a type's list once makes it keep that list inside every later step, and the
  // count must not change what it counts the cost of.
  int n = 0;
  scene.for_each_entity([&n](const engine::Entity& e) {
    if (e.parent() || !e.active_in_hierarchy()) return;
    if (const auto* z = e.get<game::enemycontroller>())
      if (!z->started() || z->enemycurrenthp > 0) ++n;
  });
  return n;
}

FrameTime frame_time(engine::Engine& engine, double micros) {
  const engine::Scene& scene = engine.scene();
  return {engine.time().frame, engine.time().now, micros, live_zombies(scene),
          scene.entity_count()};
}

void write_frame_time(std::ostream& out, const FrameTime& f) {
  char line[96];
  const int n = std::snprintf(line, sizeof line, "%lld %.6f %.2f %d %zu\n", f.frame, f.game_time,
                              f.micros, f.zombies, f.entities);
  out.write(line, n);
}

}  // namespace app
