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

// Room kept for frame figures up front, so that a growing list is not copied mid-run: 30
// minutes at 60 frames a second, or fewer when the run is shorter.
constexpr double kReservedFrames = 30 * 60 * 60;

}  // namespace

int run_headless(engine::Engine& engine, const HeadlessRun& run, ScriptPlayer* script,
                 std::ostream& err, Autopilot* autopilot, std::vector<FrameTime>* frame_times) {
  const float dt = 1.0f / static_cast<float>(run.fps);
  const double frame = std::clamp(dt, 0.0f, engine::Time::kMaxFrame);
  const double stop = run.seconds.value_or(run.limit);
  if (frame_times && frame > 0)
    frame_times->reserve(
        static_cast<std::size_t>(std::min(kReservedFrames, std::ceil(stop / frame) + 1)));
  while (!engine.scenes().quit_requested() && !platform::stop_signal &&
         engine.time().now + kTimeSlack < stop) {
    if (script) script->feed(engine, engine.time().now + frame + kTimeSlack, err);
    if (autopilot) autopilot->feed(engine, dt);
    if (!frame_times) {
      engine.step(dt);
      continue;
    }
    const double micros = timed_step(engine, dt);
    frame_times->push_back(frame_time(engine, micros));
  }
  return engine.scenes().quit_requested().value_or(0);
}

}  // namespace app
