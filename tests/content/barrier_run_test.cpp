// Steering into a side barrier on the real run: the player runs on along it, whatever the drag,
// the seed or the frame rate, for as long as nothing has frozen its forward movement.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/scenes/player_builder.h"
#include "content/templates/templates.h"
#include "engine/physics/rigid_body.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;
namespace road = content::road;

struct Drag {
  float fps;
  float at;      // game time of the touch
  float pixels;  // the finger's horizontal move, in one frame (negative: the screen's left)
};

constexpr int kRunning = engine::axis_lock::kPositionY | engine::axis_lock::kRotation;
// The capsule's side this close to the barrier's face: touching it.
constexpr float kAtBarrier = road::kRoadHalfWidth - 0.05f;

// An obstacle jump lasts under a second.
constexpr float kLongestWait = 2;

struct AlongTheBarrier {
  bool held_back = false;      // something froze the sideways movement before the barrier
  float reached = 0;           // the farthest the capsule's side came from the road's centre
  float widest = 0;            // the farthest the body's centre came from it
  double free_time = 0;        // time alive at the barrier with the forward axis free
  double free_run = 0;         // distance run down the road in that time
  double expected_run = 0;     // what `runspeed` / 5 gives for it
  float from_z = 0, to_z = 0;  // where the run along the barrier began and ended
};

// Plays `drag` on the run scene of `seed`, then watches the player for `watch` seconds.
AlongTheBarrier run_into_barrier(std::uint32_t seed, const Drag& drag, float watch) {
  RunWorld w(seed);
  EXPECT_TRUE(w.engine.load_scene(2));
  const float dt = 1 / drag.fps;
  w.engine.step(dt);
  auto* player = w.scene().all<game::karakterözellikleri>()[0];
  engine::Entity& body = player->entity();
  const engine::RigidBody& rb = *body.get<engine::RigidBody>();
  engine::Input& in = w.engine.input();

  // Script timing: an input is fed just before the frame whose end reaches its time. The drag
  // waits for the player to run free (no obstacle jump under way).
  AlongTheBarrier seen;
  while (!w.engine.time().reached(drag.at - dt) || rb.axis_locks() != kRunning) {
    if (w.engine.time().reached(drag.at + kLongestWait)) {
      seen.held_back = true;  // stopped by an obstacle or a wall, or dead
      return seen;
    }
    w.engine.step(dt);
  }
  in.touch_down(0, {640, 400});
  w.engine.step(dt);
  in.touch_move(0, {640 + drag.pixels, 400});
  w.engine.step(dt);
  in.touch_up(0, {640 + drag.pixels, 400});

  const double end = w.engine.time().now + watch;
  const auto z_free = [&] { return (rb.axis_locks() & engine::axis_lock::kPositionZ) == 0; };
  while (!w.engine.time().reached(end)) {
    const bool free_before = z_free() && !player->öldümü;
    const float z = body.position().z;
    const float speed = player->runspeed / 5;
    w.engine.step(dt);
    const float off = std::abs(body.position().x - road::kRoadCenterX);
    seen.widest = std::max(seen.widest, off);
    seen.reached = std::max(seen.reached, off + content::player_rig::kCapsuleRadius);
    if (seen.reached < kAtBarrier && (rb.axis_locks() & engine::axis_lock::kPositionX))
      seen.held_back = true;
    if (seen.reached >= kAtBarrier && seen.from_z == 0) seen.from_z = body.position().z;
    seen.to_z = body.position().z;
    if (seen.reached >= kAtBarrier && free_before && z_free() && !player->öldümü) {
      seen.free_time += dt;
      seen.free_run += z - body.position().z;
      seen.expected_run += speed * dt;
    }
  }
  return seen;
}

// The barrier holds, and unless an obstacle, a wall or death froze the forward axis soon after
// the drag, the player ran on along the barrier at the run speed.
void check_ran_along(const AlongTheBarrier& seen) {
  EXPECT_LT(seen.widest, road::kRoadHalfWidth) << "the barrier held";
  if (seen.held_back) return;  // an obstacle stopped the drag on its way
  EXPECT_GE(seen.reached, kAtBarrier) << "the drag reached the barrier";
  if (seen.free_time < 1) return;  // an obstacle or a wall stopped the run soon after
  EXPECT_GT(seen.free_run, 0.95 * seen.expected_run)
      << "ran " << seen.free_run << " of " << seen.expected_run << " in " << seen.free_time
      << " s with the forward axis free";
}

TEST(BarrierRun, ThePlayerRunsOnAlongEitherBarrier) {
  // Flings of either direction, at both frame rates, at several moments of the run: each
  // carries the player from the road's middle against the barrier on that side.
  const Drag drags[] = {
      {64, 6.3125f, -300}, {120, 7.75f, -180}, {64, 5.25f, -200}, {120, 5.25f, -200},
      {64, 4.5f, 300},     {120, 3.75f, 420},  {64, 1.5f, -420},
  };
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    for (const Drag& d : drags) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(d.pixels) + " px at " +
                   std::to_string(d.at) + " s, " + std::to_string(d.fps) + " fps");
      check_ran_along(run_into_barrier(seed, d, 2));
    }
  }
}

TEST(BarrierRun, ThePlayerRunsOnFromOneChunksBarrierIntoTheNext) {
  // The second chunk's barriers begin 977.3 down the road from the first's, which the player
  // reaches about 32 s into the run.
  const float seam = -1137.3f;
  for (float pixels : {-300.0f, 300.0f}) {
    SCOPED_TRACE(pixels);
    const AlongTheBarrier seen = run_into_barrier(2, {64, 29.6f, pixels}, 3);
    ASSERT_FALSE(seen.held_back) << "this seed's road no longer lets the drag through";
    EXPECT_GT(seen.from_z, seam + 10);
    EXPECT_LT(seen.to_z, seam - 10);
    EXPECT_GT(seen.free_time, 2) << "nothing stopped the run on the way";
    check_ran_along(seen);
  }
}

}  // namespace
