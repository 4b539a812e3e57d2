/*
 * Plays a parsed script into the engine. The frame loop calls feed before each frame with the game
 * time; feed applies the events that have come due, in order, and next_ remembers where to go on.
 * Input events go to the engine's Input, button events through act_on_button, and ad events to the
 * scripted advertising service. An event that cannot be carried out prints one line with its
 * script line number, and the run goes on.
 */
#include "app/script_player.h"

#include <ostream>

#include "app/engine_systems.h"
#include "app/error_line.h"
#include "engine/ads/ad_service.h"
#include "engine/ads/scripted_ad_service.h"
#include "engine/core/engine.h"

namespace app {
namespace {

void apply(engine::Engine& engine, const ScriptEvent& ev, std::ostream& err) {
  engine::Input& in = engine.input();
  using Kind = ScriptEvent::Kind;
  switch (ev.kind) {
    case Kind::TouchDown:
      in.touch_down(ev.finger, ev.pixels);
      break;
    case Kind::TouchMove:
      in.touch_move(ev.finger, ev.pixels);
      break;
    case Kind::TouchUp:
      in.touch_up(ev.finger, ev.pixels);
      break;
    case Kind::TouchCancel:
      in.touch_cancel(ev.finger);
      break;
    case Kind::KeyDown:
      in.key_down(ev.key);
      break;
    case Kind::KeyUp:
      in.key_up(ev.key);
      break;
    case Kind::MouseDown:
      in.mouse_button_down();
      break;
    case Kind::MouseUp:
      in.mouse_button_up();
      break;
    case Kind::Pointer:
      in.pointer_move(ev.pixels);
      break;
    case Kind::Press:
    case Kind::Release:
    case Kind::Click: {
      const ButtonAction action = ev.kind == Kind::Press     ? ButtonAction::Press
                                  : ev.kind == Kind::Release ? ButtonAction::Release
                                                             : ButtonAction::Click;
      const std::string problem = act_on_button(engine, action, ev.button);
      // An empty string means that the button was acted on.
      if (!problem.empty())
        print_error(err, "script line " + std::to_string(ev.line) + ": " + problem);
      break;
    }
    case Kind::Ad: {
      // A script with ad lines runs with the scripted service; a test engine may have none.
      auto* ads = dynamic_cast<engine::ScriptedAdService*>(engine.service<engine::AdService>());
      // Null both when the engine has no advertising service and when it has one of another kind,
      // as dynamic_cast passes a null pointer through.
      if (ads)
        ads->tell(ev.ad_event);
      else
        print_error(err, "script line " + std::to_string(ev.line) +
                             ": this run has no scripted advertising service");
      break;
    }
  }
}

}  // namespace

// Relies on the events being sorted by time, because the first one not yet due ends the loop. An
// event at 0.51 s waits for the first call with a `frame_time` of at least 0.51, and all that fell
// due since the last call are applied together.
void ScriptPlayer::feed(engine::Engine& engine, double frame_time, std::ostream& err) {
  while (next_ < events_.size() && events_[next_].time <= frame_time)
    apply(engine, events_[next_++], err);
}

}  // namespace app
