// The map chunk "harita". Its root is the chunk's start; everything lies towards -Z from it.
// Coordinates are chunk-local; the road surface is at `surface`, which puts it at world Y
// kRoadSurfaceY whatever chunk copy it belongs to, since every chunk lies at Y kChunkY.
#include <string>

#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "engine/core/engine.h"
#include "engine/physics/layers.h"
#include "game/world/haritspawn.h"
#include "game/world/spawner31.h"
#include "game/world/spawner_baba.h"

namespace content {

namespace {
using engine::Vec3;
using namespace road;

constexpr float kSurface = kRoadSurfaceY - kChunkY;
constexpr float kMidZ = -kChunkLength / 2;
// Ground volumes of neighbouring chunks keep this far apart, more than the player's capsule
// plus one physics step, so the player leaves one before it enters the next.
constexpr float kGroundGap = 4.0f;
constexpr float kBarrierDepth = 40.0f;
constexpr int kBarrierStretches = 10;
constexpr int kEdgeStretchesPerSide = 10;
constexpr float kEdgeStretch = kChunkLength / kEdgeStretchesPerSide;

void add_road(engine::Entity& root) {
  // A hair longer than the chunk, so the player's capsule never catches on the seam.
  engine::Entity& yol = parts::child(root, "yol", {}, "", layers::kGround);
  parts::box(yol, {0, kSurface - 1, kMidZ}, {2 * kRoadHalfWidth + 2, 2, kChunkLength + 1}, false);
  looks::road(yol, {0, kSurface - 1, kMidZ}, {2 * kRoadHalfWidth + 2, 2, kChunkLength + 1});

  // The barriers' solid part reaches far outwards, so that no sideways speed a fling of the
  // finger gives carries the player through it within one physics step; only the inner metre
  // is drawn. It is built of stretches: against one box the whole chunk long, Bullet's contact
  // with the player's capsule comes out crooked, at times pointing into the barrier, which
  // pushes the capsule in until it sticks there.
  for (float side : {-1.0f, 1.0f}) {
    engine::Entity& bariyer =
        parts::child(root, side < 0 ? "solbariyer" : "sagbariyer",
                     {side * (kRoadHalfWidth + kBarrierDepth / 2), 0, 0}, "", layers::kGround);
    const float stretch = (kChunkLength + 1) / kBarrierStretches;
    for (int i = 0; i < kBarrierStretches; ++i)
      parts::box(bariyer, {0, kSurface + 3, 0.5f - (i + 0.5f) * stretch},
                 {kBarrierDepth, 6, stretch}, false);
    looks::barrier(bariyer, {-side * (kBarrierDepth - 1) / 2, kSurface + 3, kMidZ},
                   {1, 6, kChunkLength + 1}, -side);
  }
}

void add_ground_and_trigger(engine::Entity& root) {
  engine::Entity& plane = parts::child(root, "Plane", {}, "Plane", layers::kRoadZones);
  parts::box(plane, {0, kSurface + 0.5f, kMidZ}, {2 * kRoadHalfWidth, 2, kChunkLength - kGroundGap},
             true);

  engine::Entity& mapamk =
      parts::child(root, "mapamk", {0, kSurface + 5, kChunkTriggerZ}, "mapamk", layers::kRoadZones);
  parts::box(mapamk, {}, {2 * kRoadHalfWidth, 10, kChunkTriggerDepth}, true);
}

// Houses behind the barriers: looks only, no colliders.
void add_scenery(engine::Entity& root) {
  looks::houses(parts::child(root, "binalar", {}), kSurface, kRoadHalfWidth + 1, kChunkLength);
}

void add_spawner(engine::Entity& root, engine::Engine& engine) {
  auto& spawner = root.add<game::SpawnerBaBa>();
  spawner.obj = obj_template(engine);
  spawner.zombie = zombie_template(engine);
  spawner.engel = engel_template(engine);
  spawner.engel1 = engel1_template(engine);
  spawner.engel3 = engel3_template(engine);
  spawner.engel4 = engel4_template(engine);
  spawner.can = can_template(engine);
  spawner.ammo = ammo_template(engine);
  spawner.shotgun = shotgun_template(engine);
  spawner.kapiliduvar = kapiliduvar_template(engine);
  spawner.uziloot = uziloot_template(engine);
  spawner.minx = parts::child(root, "minx", {-kPlacementHalfWidth, kSurface, kPlacementNearZ});
  spawner.maxx = parts::child(root, "maxx", {kPlacementHalfWidth, kSurface, kPlacementNearZ});
  spawner.miny = parts::child(root, "miny", {0, kSurface, kPlacementFarZ});
  spawner.maxy = parts::child(root, "maxy", {0, kSurface, kPlacementNearZ});
  spawner.mask = layers::kSpawnMask;
}

// The edges are roots of their own, placed when the chunk starts: touching one switches off
// every collider under its root, which must not be the chunk.
void add_edges(engine::Entity& root, engine::Engine& engine) {
  engine::Entity& kenarlar = parts::child(root, "kenarlar", {});
  auto& edges = kenarlar.add<game::spawner31>();
  edges.spawnEnmy = kenar_template(engine);
  for (float side : {-1.0f, 1.0f}) {
    for (int i = 0; i < kEdgeStretchesPerSide; ++i) {
      const std::string name = std::string(side < 0 ? "sol" : "sag") + std::to_string(i);
      edges.spnPosns.push_back(parts::child(
          kenarlar, name, {side * (kRoadHalfWidth - 0.5f), kSurface, -(i + 0.5f) * kEdgeStretch}));
    }
  }
}

}  // namespace

engine::Entity& chunk_template(engine::Engine& engine) {
  return engine.templates().get_or_build("harita", [&engine](engine::Entity& root) {
    root.add<game::haritspawn>();
    add_road(root);
    add_ground_and_trigger(root);
    add_scenery(root);
    add_spawner(root, engine);
    add_edges(root, engine);
  });
}

engine::Entity& kenar_template(engine::Engine& engine) {
  return engine.templates().get_or_build("kenar", [](engine::Entity& root) {
    root.tag = "kenar";
    root.set_layer(layers::kRoadZones);
    const Vec3 size{1, 3, kEdgeStretch - 0.2f};
    parts::box(root, {0, 1.5f, 0}, size, true);
    // The mark is only the stretch's far end, so the cleaner behind the player reaches it once
    // the player has run the whole stretch, not as it comes in.
    const float mark_depth = 1;
    parts::removal_mark(root, {0, 1.5f, -(size.z - mark_depth) / 2}, {size.x, size.y, mark_depth});
    looks::edge_line(root, size);
  });
}

}  // namespace content
