#include "app/headless_loop.h"

#include <algorithm>
#include <cmath>

#include "app/autopilot.h"
#include "app/frame_times.h"
#include "app/recorder.h"
#include "app/script_player.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/engine.h"
#include "engine/input/front_end.h"
#include "engine/platform/stop_signal.h"
#include "engine/ui/pause.h"

namespace app {
namespace {

// Game time sums 32-bit frame lengths, so 50 frames of 0.02 s may end a hair short of 1 s;
// that must still count as 1 s, or a run would take one frame too many and an event at 1 s
// would land a frame late.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// What the front end's keys do without a window: the pause holds the game as a window's does
// (nothing held goes on, the scene's pause screen shows), the recording device notes the mute,
// and the frame figures and fullscreen, with nothing to draw, are only noted in the FrontEnd.
void apply_front_end(engine::Engine& engine, const engine::FrontEnd& front,
                     const engine::FrontEnd::Changes& changed) {
  if (changed.paused) {
    engine.input().clear();
    engine::show_pause_screens(engine.scene(), front.paused());
  }
  auto* device = dynamic_cast<engine::RecordingAudioDevice*>(engine.service<engine::AudioDevice>());
  if (changed.muted && device) device->set_muted(front.state().muted);
}

int run_headless(engine::Engine& engine, const HeadlessRun& run, ScriptPlayer* script,
                 std::ostream& err, Pilot* autopilot, std::ostream* frame_times) {
  const float dt = 1.0f / static_cast<float>(run.fps);
  const double frame = std::clamp(dt, 0.0f, engine::Time::kMaxFrame);
  const double stop = run.seconds.value_or(run.limit);
  engine::FrontEnd own_front_end;
  engine::FrontEnd* front = engine.service<engine::FrontEnd>();
  if (!front) engine.provide(front = &own_front_end);
  // The game's pause button asks here, as Escape does.
  engine::PauseRequest pause_requests;
  engine.provide(&pause_requests);
  while (!engine.scenes().quit_requested() && !platform::stop_signal &&
         engine.time().now + kTimeSlack < stop) {
    if (script) script->feed(engine, frame, err);
    engine::take_pause_requests(engine.scene(), pause_requests, *front);
    if (const engine::FrontEnd::Changes changed = front->apply(); changed.any())
      apply_front_end(engine, *front, changed);
    if (front->paused()) {
      engine::run_paused_frame(engine, *front);
      front->frame_passed(frame);
      if (run.recorder) run.recorder->frame_done(dt);
      // Game time stands still and only the script (or a countdown under way) can resume the
      // run: it ends once neither is left, or once its pauses together have lasted as long as
      // the run.
      if ((!front->leaving_pause() && (!script || script->done())) ||
          front->paused_seconds() + kTimeSlack >= stop)
        break;
      continue;
    }
    front->frame_passed(frame);
    if (run.recorder) run.recorder->before_step(engine);
    if (autopilot) {
      if (run.recorder) run.recorder->hold(autopilot->replayed());
      autopilot->feed(engine, dt);
      if (run.recorder) run.recorder->hold(false);
    }
    if (!frame_times) {
      engine.step(dt);
    } else {
      const double micros = timed_step(engine, dt);
      write_frame_time(*frame_times, frame_time(engine, micros));
    }
    if (run.recorder) run.recorder->frame_done(dt);
  }
  engine.provide<engine::PauseRequest>(nullptr);
  if (front == &own_front_end) engine.provide<engine::FrontEnd>(nullptr);
  return engine.scenes().quit_requested().value_or(0);
}

}  // namespace app
