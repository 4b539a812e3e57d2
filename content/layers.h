#pragma once
// The run's physics layers: what each kind of collider is, which kinds interact, what rays see
// by default and what the random placement spawner counts as occupying a place.
#include "engine/physics/layers.h"

namespace engine {
class PhysicsWorld;
class Scene;
}  // namespace engine

namespace content::layers {

constexpr int kDefault = engine::layer::kDefault;
// Sensors that must stop no shot and no zombie ray: a zombie's player sense, the melee swing.
constexpr int kIgnoreRaycast = engine::layer::kIgnoreRaycast;
// The road surface and its side barriers.
constexpr int kGround = 6;
// Triggers that only the player feels: ground volumes, chunk triggers, road edges.
constexpr int kRoadZones = 7;
constexpr int kPlayer = 8;
// A zombie's body, head and knees, which the weapons' rays strike.
constexpr int kZombieHit = 9;
// A zombie's damaging hand, which shots pass.
constexpr int kZombieHand = 10;
// Pick-ups, obstacle approach zones: triggers that shots pass.
constexpr int kItems = 11;
// Solid things placed on the road: obstacle bodies, walls across it.
constexpr int kWalls = 12;
// The trailing cleaner's sweep.
constexpr int kSweeper = 13;
// Removal marks ("yoget") that only the cleaner feels and the spawner does not count, for
// things whose own colliders the cleaner does not remove or the player switches off.
constexpr int kMarks = 14;
// The handgun's knock zone, which only door triggers feel (the door's bump reaction).
constexpr int kDoorBump = 15;
// Door triggers: felt by the player's capsule and the handgun's knock zone, passed by shots.
constexpr int kDoors = 16;

// What ray casts see unless told otherwise.
constexpr engine::LayerMask kRayMask = engine::layer_bit(kDefault) | engine::layer_bit(kGround) |
                                       engine::layer_bit(kPlayer) | engine::layer_bit(kZombieHit) |
                                       engine::layer_bit(kWalls);
// What occupies a place for the spawner: placed items, zombies and the player, never the road.
constexpr engine::LayerMask kSpawnMask = engine::layer_bit(kPlayer) |
                                         engine::layer_bit(kZombieHit) | engine::layer_bit(kItems) |
                                         engine::layer_bit(kDoors) | engine::layer_bit(kWalls);

// Names the layers, sets the collision matrix and the default ray mask of `layers`.
void configure(engine::Layers& layers);

}  // namespace content::layers

namespace content {
// The game's layers on `world`; call it first in a scene builder, before any collider is made.
void configure_layers(engine::PhysicsWorld& world);
// The same on the physics world of `scene`; does nothing if the scene has none.
void setup_layers(engine::Scene& scene);
}  // namespace content
