#pragma once
// The player of the run, authored: body, capsule, animation, running sound, the player and
// timer components, the first-person camera with the weapons and the melee under it.
namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace content {

struct RunHud;

namespace player_rig {
// Mass and drag of the body. The steering force is runspeed x drag pixels, so a drag's push
// grows with the forward speed and the player's path keeps its angle at every run speed; drag
// over mass decides how far a 100-pixel drag carries it: about a lane, and quickly. The drag
// acts sideways only, so the forward run keeps the speed the player component writes.
constexpr float kMass = 10;
constexpr float kDrag = 5;
// Where the run starts: on the road's centre line, just inside the first chunk and before its
// chunk trigger, capsule resting on the road.
constexpr float kStartZ = -170;
constexpr float kCapsuleRadius = 0.5f;
constexpr float kCapsuleHeight = 2;
// The eye, above the capsule's centre: 1.66 above the road, just above the height where a
// zombie's head meets its body, so a level view finds heads.
constexpr float kEyeHeight = 0.66f;
// The start pitch lowers the view's centre just enough onto the zombies' bodies: close up it
// still meets the head, from about 8 units out the body, and the road only some 200 units
// ahead, beyond every weapon's range. Tilting the view up to level is how heads are aimed at.
constexpr float kStartPitch = 0.46f;
}  // namespace player_rig

// Builds the player entity "Player" into `scene`, wired to the labels and screens of `hud`.
// `chunk` is the chunk template the player streams the road with.
engine::Entity& add_player(engine::Scene& scene, const RunHud& hud, engine::Entity& chunk);

}  // namespace content
