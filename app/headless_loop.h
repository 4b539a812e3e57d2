#pragma once
// The headless frame loop: fixed frame time, scripted input or the autopilot's, no window and
// no sound.
#include <iosfwd>
#include <optional>

#include "engine/input/front_end.h"

namespace engine {
class Engine;
}

namespace app {

class Pilot;
class RunRecorder;
class ScriptPlayer;

struct HeadlessRun {
  int fps = 60;                     // each frame is 1/fps seconds of game time
  std::optional<double> seconds;    // stop once this much game time has run
  double limit = 600;               // the stop when `seconds` is not given
  RunRecorder* recorder = nullptr;  // hears the run's input and writes each frame that ran
};

// What the front end's keys do without a window, once FrontEnd::apply() has `changed` them.
void apply_front_end(engine::Engine& engine, const engine::FrontEnd& front,
                     const engine::FrontEnd::Changes& changed);

// Steps `engine` until the game quits or the time is up, feeding `script` and then `autopilot`
// (each if given) before each frame. With `frame_times`, each step alone is timed and the
// frame's line written after it. The keys Escape, F3, F11 and M act on the engine's FrontEnd
// (one of its own if none is provided): a paused frame steps nothing and only feeds the script,
// and a paused run ends once no script line is left or its pauses together have lasted as long
// as the run. Returns the game's quit code, or 0 when the time ran out.
int run_headless(engine::Engine& engine, const HeadlessRun& run, ScriptPlayer* script,
                 std::ostream& err, Pilot* autopilot = nullptr,
                 std::ostream* frame_times = nullptr);

}  // namespace app
