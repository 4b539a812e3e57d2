/*
 * Sets which physics layers interact by clearing the pairs among the game's layers and then
 * enabling those listed in kPairs. setup_layers finds the scene's world, configure_layers takes
 * its layer table, and layers::configure writes the names, the matrix and the default ray mask.
 */
#include "content/layers.h"

#include <utility>

#include "engine/physics/physics_world.h"

namespace content::layers {

namespace {
// kDefault is left out, so its pairs with these layers keep their earlier setting, except those
// with the two door layers. A new layer must be added here for its unlisted pairs to be cleared.
constexpr int kGameLayers[] = {kIgnoreRaycast, kGround,     kRoadZones, kPlayer,
                               kZombieHit,     kZombieHand, kItems,     kWalls,
                               kSweeper,       kMarks,      kDoorBump,  kDoors};

// Every pair of game layers that interacts; all other pairs among them do not.
constexpr std::pair<int, int> kPairs[] = {
    {kPlayer, kGround},        {kPlayer, kRoadZones},
    {kPlayer, kIgnoreRaycast}, {kPlayer, kZombieHand},
    {kPlayer, kItems},         {kPlayer, kWalls},
    {kPlayer, kPlayer},        {kIgnoreRaycast, kZombieHit},  // the melee swing
    {kSweeper, kZombieHit},    {kSweeper, kItems},
    {kSweeper, kWalls},        {kSweeper, kMarks},
    {kPlayer, kDoors},         {kDoorBump, kDoors},
};
}  // namespace

void configure(engine::Layers& layers) {
  layers.set_name(kGround, "Ground");
  layers.set_name(kRoadZones, "RoadZones");
  layers.set_name(kPlayer, "Player");
  layers.set_name(kZombieHit, "ZombieHit");
  layers.set_name(kZombieHand, "ZombieHand");
  layers.set_name(kItems, "Items");
  layers.set_name(kWalls, "Walls");
  layers.set_name(kSweeper, "Sweeper");
  layers.set_name(kMarks, "Marks");
  layers.set_name(kDoorBump, "DoorBump");
  layers.set_name(kDoors, "Doors");
  // This covers a layer against itself too: two kZombieHit colliders do not interact, while
  // kPlayer with kPlayer is enabled again from kPairs.
  for (int a : kGameLayers)
    for (int b : kGameLayers) layers.set_collides(a, b, false);
  // The door layers meet nothing outside their pairs, colliders left on Default included.
  for (int b = 0; b < 32; ++b)
    for (int a : {kDoorBump, kDoors}) layers.set_collides(a, b, false);
  // Must follow both clearing loops: the door sweep also clears kPlayer with kDoors and kDoorBump
  // with kDoors, which are restored here.
  for (auto [a, b] : kPairs) layers.set_collides(a, b, true);
  layers.default_ray_mask = kRayMask;
}

}  // namespace content::layers

namespace content {

void configure_layers(engine::PhysicsWorld& world) {
  layers::configure(world.layers());
}

void setup_layers(engine::Scene& scene) {
  if (engine::PhysicsWorld* world = engine::PhysicsWorld::of(scene)) configure_layers(*world);
}

}  // namespace content
