#pragma once
// The stock sounds every build has, synthesized at start-up: "handgun", "shotgun", "uzi",
// "pump", "reload", "zombie_hit", "head_shot", "door", "pick_up", "heal", "jump", "running"
// (footsteps made to loop), "zombie_groan" and "click".
#include "engine/audio/clip_library.h"

namespace engine {

// Adds the stock sounds to `library` (a few milliseconds of work).
void add_stock_clips(ClipLibrary& library);

}  // namespace engine
