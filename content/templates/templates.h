#pragma once
// The run's entity templates, each built once per process in the engine's template registry,
// and the run's pieces that are authored onto the player. Template roots are named after the
// spawner fields that place them; copies keep the name.
#include "engine/math/vec.h"

namespace engine {
class Engine;
class Entity;
class Scene;
}  // namespace engine

namespace content {

// The road as the templates author it (world units).
namespace road {
// Where every chunk lies in X and Y; chunks differ only in Z.
constexpr float kChunkX = 3.301073f;
constexpr float kChunkY = 19.98528f;
// The world Y of the road surface, 1 below the height at which zombies stand (their root, where
// their rays start), so their rays meet a player standing on it at mid-height.
constexpr float kRoadSurfaceY = -1.0f;
constexpr float kRoadCenterX = kChunkX;
// From the road's centre to the inner face of each side barrier.
constexpr float kRoadHalfWidth = 12.0f;
// A chunk's root is its start (the +Z end, where the player comes in); its road runs this far
// towards -Z, exactly to the start of the next chunk.
constexpr float kChunkLength = 977.3f;
// The chunk trigger ("mapamk"): its centre and depth along Z, relative to the chunk's root.
constexpr float kChunkTriggerZ = -20.0f;
constexpr float kChunkTriggerDepth = 4.0f;
// The placement rectangle's markers, relative to the chunk's root.
constexpr float kPlacementHalfWidth = 9.0f;
constexpr float kPlacementNearZ = -12.0f;
constexpr float kPlacementFarZ = -965.0f;
}  // namespace road

// The map chunk "harita": road, side barriers, ground volume, chunk trigger, the random
// placement spawner with its markers, and the edge spawner.
engine::Entity& chunk_template(engine::Engine& engine);

// What the chunk's spawner places, each resting on the road at its batch height.
engine::Entity& zombie_template(engine::Engine& engine);
engine::Entity& obj_template(engine::Engine& engine);
engine::Entity& engel_template(engine::Engine& engine);
engine::Entity& engel1_template(engine::Engine& engine);
engine::Entity& engel3_template(engine::Engine& engine);
engine::Entity& engel4_template(engine::Engine& engine);
engine::Entity& can_template(engine::Engine& engine);
engine::Entity& ammo_template(engine::Engine& engine);
engine::Entity& shotgun_template(engine::Engine& engine);
engine::Entity& kapiliduvar_template(engine::Engine& engine);
engine::Entity& uziloot_template(engine::Engine& engine);
// A road-edge trigger ("kenar"), one root per stretch of edge, placed at the chunk's markers.
engine::Entity& kenar_template(engine::Engine& engine);
// The blood effect the weapons leave at a hit; it removes itself.
engine::Entity& blood_template(engine::Engine& engine);

// The trailing cleaner "yokedici": a root entity that follows `player` and sweeps the whole
// road width behind it.
engine::Entity& add_cleaner(engine::Scene& scene, engine::Entity& player);

// The melee "balta" as a child of `holder` (the player's camera, or the player itself): its own
// kinematic body and a trigger, kept level in front of the player's body (the root of
// `holder`), that reaches zombies only during the swing; a fresh press of the primary button
// swings it.
engine::Entity& add_melee(engine::Entity& holder);

}  // namespace content
