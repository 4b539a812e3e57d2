// The wall with a door: a solid wall across the road, wide enough to close the whole road
// wherever in the placement rectangle it stands, with the door in its middle. The door's
// trigger lies in front of the wall (+Z, where the player comes from), so a player heading for
// the door enters it, and switches the whole wall off, before reaching the wall.
#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/scenes/player_builder.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/engine.h"
#include "game/enemies/kapi.h"

namespace content {

namespace {
using engine::Vec3;
using Cond = engine::AnimController::Condition;

constexpr float kHeight = 6.1f;
constexpr float kGround = road::kRoadSurfaceY - kHeight;
constexpr float kWallWidth = 2 * (road::kRoadHalfWidth + road::kPlacementHalfWidth) + 4;
constexpr Vec3 kWallSize{kWallWidth, 8, 2};
constexpr float kDoorWidth = 4;
constexpr float kDoorHeight = 5;
constexpr float kDoorTriggerDepth = 3;
constexpr float kDoorTriggerWidth = kDoorWidth + 0.5f;
// The opening drawn in the brick spans every path that passes: the trigger's width, the
// player's capsule on both sides of it, and room for the camera's near plane, so no pass shows
// the camera inside the brick.
constexpr float kOpeningWidth = kDoorTriggerWidth + 2 * player_rig::kCapsuleRadius + 0.6f;
// The leaves open as the player enters the trigger and the look swings them back within a
// twentieth of a second; the state lasts as long.
constexpr float kOpenSeconds = 0.05f;

void add_door(engine::Entity& root) {
  engine::Entity& door = parts::child(root, "kapi", {}, "kapi", layers::kDoors);
  door.add<game::kapi>();
  const float front = kWallSize.z / 2;
  parts::box(door, {0, kGround + kDoorHeight / 2, front + kDoorTriggerDepth / 2},
             {kDoorTriggerWidth, kDoorHeight, kDoorTriggerDepth}, true);

  auto& anim = door.add<engine::AnimController>();
  anim.edit_states() = {{"kapali", 1, true}, {"acik", kOpenSeconds, false}};
  anim.edit_transitions() = {{"kapali", "acik", {{Cond::Trigger, "kapiyıac"}}}};

  looks::door(door, {0, kGround, front}, kOpeningWidth, kDoorHeight);
}

}  // namespace

engine::Entity& kapiliduvar_template(engine::Engine& engine) {
  return engine.templates().get_or_build("kapiliduvar", [](engine::Entity& root) {
    engine::Entity& wall = parts::child(root, "duvar", {}, "karsıduvar", layers::kWalls);
    const Vec3 center{0, kGround + kWallSize.y / 2, 0};
    parts::box(wall, center, kWallSize, false);
    looks::door_wall(wall, center, kWallSize, kOpeningWidth, kDoorHeight);
    add_door(root);
    // Lets the cleaner remove a wall the player has not passed through. Passing through
    // switches every collider of it off, the mark's too, so a passed wall stays behind.
    parts::removal_mark(root, {0, kGround + 1, 0}, {kWallWidth, 2, kWallSize.z});
  });
}

}  // namespace content
