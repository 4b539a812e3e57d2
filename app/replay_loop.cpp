/*
 * Drives the engine through recorded frames instead of live input. For each frame it plays the
 * events, settles the front end's changes, then either runs a paused frame or steps the engine by
 * the recorded length, and compares the ad events sent with the recorded ones. The front end
 * decides here whether a frame is paused, so a recorded screen size met while paused shows that
 * the two runs differ.
 */
#include "app/replay_loop.h"

#include <algorithm>
#include <ostream>

#include "app/autopilot.h"
#include "app/error_line.h"
#include "app/frame_times.h"
#include "app/headless_loop.h"
#include "app/script_player.h"
#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "engine/input/front_end.h"
#include "engine/platform/stop_signal.h"
#include "engine/ui/pause.h"

namespace app {
namespace {

std::string ad_events_text(const std::vector<engine::AdEvent>& events) {
  if (events.empty()) return "nothing";
  std::string out;
  for (const engine::AdEvent e : events)
    out += (out.empty() ? "'" : ", '") + std::string(engine::ad_event_word(e)) + "'";
  return out;
}

}  // namespace

int run_replay(engine::Engine& engine, const Recording& recording, std::ostream& err,
               Autopilot* autopilot, std::ostream* frame_times) {
  engine::FrontEnd own_front_end;
  engine::FrontEnd* front = engine.service<engine::FrontEnd>();
  if (!front) engine.provide(front = &own_front_end);
  engine::PauseRequest pause_requests;
  engine.provide(&pause_requests);
  // Plays each recorded line as the script player does, on the spot.
  ScriptPlayer player({});
  bool parted = false;
  // Only the first difference is printed, as later ones may merely follow from it. Frames are
  // counted from 1 in the message, so index 0 reads as frame 1.
  const auto part = [&](std::size_t frame, const std::string& how) {
    if (parted) return;
    parted = true;
    print_error(err, "the replay parts from the recording at frame " + std::to_string(frame + 1) +
                         ": " + how);
  };
  // What the advertising service hands out, to be held against what it handed out in the run.
  std::vector<engine::AdEvent> sent;
  auto* ads = engine.service<engine::AdService>();
  if (ads)
    ads->listen(
        [&sent](engine::AdId, const engine::AdEventArgs& args) { sent.push_back(args.event); });
  const auto check_sent = [&](std::size_t frame, const RecordedFrame& f) {
    if (sent != f.sent)
      part(frame, "the advertising service sent " + ad_events_text(sent) +
                      " where the run's sent " + ad_events_text(f.sent));
    sent.clear();
  };
  const std::size_t total = recording.frames.size();
  for (std::size_t i = 0; i < total && !platform::stop_signal; ++i) {
    const RecordedFrame& f = recording.frames[i];
    // Asked before frame i is played, so that frame counts among those left: with 100 frames and a
    // quit found at index 97, the message says 3.
    if (engine.scenes().quit_requested()) {
      part(i, "the game quit " + std::to_string(total - i) + " frames before the recording ends");
      break;
    }
    // Events come before the pause requests and apply(), so a key or tap recorded in this frame
    // can already decide whether it steps or stands paused.
    for (const ScriptEvent& ev : f.events) player.play(engine, ev, err);
    engine::take_pause_requests(engine.scene(), pause_requests, *front);
    if (const engine::FrontEnd::Changes changed = front->apply(); changed.any())
      apply_front_end(engine, *front, changed);
    // A window counts the whole frame into the pause; the headless loop, as much as it steps.
    const double passed = recording.header.window ? static_cast<double>(f.dt)
                                                  : std::clamp(f.dt, 0.0f, engine::Time::kMaxFrame);
    if (front->paused()) {
      // The paused scene's UI runs as it ran in the recorded frame.
      engine::run_paused_frame(engine, *front);
      front->frame_passed(passed);
      if (f.screen) part(i, "the recorded frame stepped, and here the run stands paused");
      // Paused frames are checked too, because the check also empties the list; anything left in
      // it would be counted against the next frame.
      check_sent(i, f);
      continue;
    }
    front->frame_passed(passed);
    if (f.screen) engine.set_screen_size(*f.screen);
    if (autopilot) autopilot->feed(engine, f.dt);
    if (!frame_times) {
      engine.step(f.dt);
    } else {
      const double micros = timed_step(engine, f.dt);
      write_frame_time(*frame_times, frame_time(engine, micros));
    }
    check_sent(i, f);
  }
  // The listener holds a reference to a local list, and the engine holds pointers to local
  // objects, so these are withdrawn before the function returns. A front end that the engine
  // already had stays in place.
  if (ads) ads->listen(nullptr);
  engine.provide<engine::PauseRequest>(nullptr);
  if (front == &own_front_end) engine.provide<engine::FrontEnd>(nullptr);
  return engine.scenes().quit_requested().value_or(0);
}

}  // namespace app
