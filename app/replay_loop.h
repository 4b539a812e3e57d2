#pragma once
// Plays a recorded run back (--replay), frame for frame: each frame gets the length it had and
// the input that reached it, at the point of the frame where it came, so that the game goes
// exactly the way it went.
#include <iosfwd>

#include "app/record_file.h"

namespace engine {
class Engine;
}

namespace app {

class Autopilot;

// Steps `engine` through the frames of `recording` and returns the game's quit code, or 0 when
// the frames ran out. `autopilot` (if given) plays again as it played in the recorded run. With
// `frame_times`, each step alone is timed and the frame's line written after it. Where the
// replay parts from the recording (a frame steps that was paused, the game quits before the
// end) it says so in one line on `err` and plays on as far as the game allows.
int run_replay(engine::Engine& engine, const Recording& recording, std::ostream& err,
               Autopilot* autopilot = nullptr, std::ostream* frame_times = nullptr);

}  // namespace app
