#include "app/headless_loop.h"

#include <algorithm>
#include <cmath>

#include "app/autopilot.h"
#include "app/frame_times.h"
#include "app/script_player.h"
#include "engine/core/engine.h"
#include "engine/platform/stop_signal.h"

namespace app {
namespace {

// Game time sums 32-bit frame lengths, so 50 frames of 0.02 s may end a hair short of 1 s;
// that must still count as 1 s, or a run would take one frame too many and an event at 1 s
// would land a frame late.
constexpr double kTimeSlack = 1e-6;

}  // namespace

int run_headless(engine::Engine& engine, const HeadlessRun& run, ScriptPlayer* script,
                 std::ostream& err, Autopilot* autopilot, std::ostream* frame_times) {
  const float dt = 1.0f / static_cast<float>(run.fps);
  const double frame = std::clamp(dt, 0.0f, engine::Time::kMaxFrame);
  const double stop = run.seconds.value_or(run.limit);
  while (!engine.scenes().quit_requested() && !platform::stop_signal &&
         engine.time().now + kTimeSlack < stop) {
    if (script) script->feed(engine, engine.time().now + frame + kTimeSlack, err);
    if (autopilot) autopilot->feed(engine, dt);
    if (!frame_times) {
      engine.step(dt);
      continue;
    }
    const double micros = timed_step(engine, dt);
    write_frame_time(*frame_times, frame_time(engine, micros));
  }
  return engine.scenes().quit_requested().value_or(0);
}

}  // namespace app
