/*
 * Sets up a still view of the road from the run's own constants, so the scenery and the camera
 * follow any change made to the run's start.
 */
#include "content/scenes/start_menu_view.h"

#include "content/looks/looks.h"
#include "content/scenes/player_builder.h"
#include "content/scenes/run_scene.h"
#include "content/templates/templates.h"
#include "engine/core/camera.h"
#include "engine/core/scene.h"

namespace content {

void add_start_menu_view(engine::Scene& scene) {
  using namespace road;
  looks::run_environment(scene);
  // One chunk's looks where the run's first chunk lies, without its colliders and spawners.
  engine::Entity& view = scene.create("manzara");
  view.set_position({kChunkX, kChunkY, kFirstChunkZ});
  // Heights under the parent are local, so the chunk's own height is taken off the road's.
  constexpr float kSurface = kRoadSurfaceY - kChunkY;
  constexpr float kMidZ = -kChunkLength / 2;
  constexpr float kBarrierDepth = 40;
  looks::road(scene.create("yol", &view), {0, kSurface - 1, kMidZ},
              {2 * kRoadHalfWidth + 2, 2, kChunkLength + 1});
  for (float side : {-1.0f, 1.0f}) {
    engine::Entity& wall = scene.create(side < 0 ? "solbariyer" : "sagbariyer", &view);
    wall.set_local_position({side * (kRoadHalfWidth + kBarrierDepth / 2), 0, 0});
    // The wall's centre is 20 beyond the road's edge and the slab is shifted 19.5 back, so its
    // 1-thick face starts right at the edge.
    looks::barrier(wall, {-side * (kBarrierDepth - 1) / 2, kSurface + 3, kMidZ},
                   {1, 6, kChunkLength + 1}, -side);
  }
  looks::houses(scene.create("binalar", &view), kSurface, kRoadHalfWidth + 1, kChunkLength);

  // Where the runner's eye is as a run starts, looking down the road.
  engine::Entity& eye = scene.create("manzarakamera");
  eye.set_position({kRoadCenterX,
                    kRoadSurfaceY + player_rig::kCapsuleHeight / 2 + player_rig::kEyeHeight,
                    player_rig::kStartZ});
  // The half turn faces -Z; the pitch, multiplied on the right, then tilts about the turned view's
  // own axis.
  eye.set_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 180) *
                   engine::Quat::euler({player_rig::kStartPitch, 0, 0}));
  eye.add<engine::Camera>();
}

}  // namespace content
