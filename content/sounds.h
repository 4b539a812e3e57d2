#pragma once
// The game's sounds, synthesized at start-up: "handgun", "shotgun", "uzi", "pump", "reload",
// "zombie_hit", "head_shot", "door", "pick_up", "heal", "jump", "running" (footsteps made to
// loop), "zombie_groan" and "click".
namespace engine {
class ClipLibrary;
}

namespace content {

// Adds the game's sounds to `library` (a few milliseconds of work).
void add_game_clips(engine::ClipLibrary& library);

}  // namespace content
