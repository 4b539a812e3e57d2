#pragma once
// The three first-person weapons of the run, held under the player's camera, and the weapon
// switching on the player that shows one of them with its crosshair, ammunition and buttons.
namespace engine {
class Entity;
}  // namespace engine

namespace content {

struct RunHud;

struct Weapons {
  engine::Entity* handgun = nullptr;  // "handgun", tag "tabanca": in hand at the start
  engine::Entity* shotgun = nullptr;  // "shotgun", authored inactive
  engine::Entity* uzi = nullptr;      // "uzi", authored inactive
};

// What the run authors on the weapons, for the builders and their tests.
namespace weapon_rig {
// Where a weapon is gripped, camera-local: lower right of the view, clear of the near plane.
constexpr float kGripX = 0.16f, kGripY = -0.14f, kGripZ = 0.45f;
// The starting pockets, the reload pauses and the uzi's shot pause are the tuning's
// ("tabancamk.pocket", "pompaliates.reloadtime", "uzicontroller.shottime" and the like). The
// starting pockets: the handgun a few magazines, the shotgun only what pick-ups bring (10 each),
// the uzi three of its magazines. Each reload pause is longer than the reload it guards, so two
// reloads never overlap. The uzi's automatic fire is ten shots a second: a shot is due on the
// first frame after the pause has passed, so the pause sits just under 0.1 s: then every 3rd
// frame at 30 fps, 5th at 50, 6th at 60 and 12th at 120 fires, ten a second each. A pause of
// exactly 0.1 s ends on a frame's edge and fires a frame later, 7.7 to 9.3 shots a second.
}  // namespace weapon_rig

// Builds the weapons under `camera` (a child of `player` with the engine::Camera), wired to
// the labels, crosshairs and effects of `hud`; puts the switching `silahlar` on `player`, binds
// the weapon buttons of `hud` and sets the player's weapon references.
Weapons add_weapons(engine::Entity& player, engine::Entity& camera, const RunHud& hud);

}  // namespace content
