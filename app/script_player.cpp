#include "app/script_player.h"

#include <ostream>

#include "app/engine_systems.h"
#include "app/error_line.h"
#include "engine/ads/ad_service.h"
#include "engine/ads/scripted_ad_service.h"
#include "engine/core/engine.h"
#include "engine/input/front_end.h"
#include "engine/store/printable_text.h"

namespace app {
namespace {

// Game time sums 32-bit frame lengths, so 50 frames of 0.02 s may end a hair short of 1 s; an
// event at 1 s must still land in the 50th frame.
constexpr double kTimeSlack = 1e-6;

using Kind = ScriptEvent::Kind;

// While paused nothing reaches the game, as with a real keyboard and screen: the front end's
// keys still act, and a finger, the mouse button or Space going down resumes.
void apply_while_paused(engine::FrontEnd& front, const ScriptEvent& ev) {
  switch (ev.kind) {
    case Kind::KeyDown:
      front.key_down(ev.key);
      break;
    case Kind::TouchDown:
    case Kind::MouseDown:
    case Kind::Press:
    case Kind::Click:
    case Kind::Tap:
      front.tap();
      break;
    case Kind::FocusLost:
      front.lose_focus();
      break;
    default:
      break;
  }
}

}  // namespace

void ScriptPlayer::play(engine::Engine& engine, const ScriptEvent& ev, std::ostream& err) {
  engine::FrontEnd* front = engine.service<engine::FrontEnd>();
  if (front && front->holds_input() && ev.kind != Kind::Ad) {
    apply_while_paused(*front, ev);
    return;
  }
  const bool beside_input = ev.kind == Kind::Press || ev.kind == Kind::Release ||
                            ev.kind == Kind::Click || ev.kind == Kind::Ad;
  if (beside_input && listener_) listener_(ev);
  engine::Input& in = engine.input();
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
      // Both, as a real key: Escape, F3, F11 and M steer the front end, and the game sees them.
      if (front) front->key_down(ev.key);
      in.key_down(ev.key);
      break;
    case Kind::KeyUp:
      in.key_up(ev.key);
      break;
    case Kind::MouseDown:
      in.mouse_button_down(ev.finger);
      break;
    case Kind::MouseUp:
      in.mouse_button_up();
      break;
    case Kind::Pointer:
      in.pointer_move(ev.pixels, ev.finger);
      break;
    case Kind::Tap:
      if (front) front->tap();
      break;
    case Kind::FocusLost:
      if (front) front->lose_focus();
      break;
    case Kind::Press:
    case Kind::Release:
    case Kind::Click: {
      const ButtonAction action = ev.kind == Kind::Press     ? ButtonAction::Press
                                  : ev.kind == Kind::Release ? ButtonAction::Release
                                                             : ButtonAction::Click;
      const std::string problem = act_on_button(engine, action, ev.button);
      if (!problem.empty())
        // The problem quotes the button's name as the script spelled it.
        print_error(
            err, "script line " + std::to_string(ev.line) + ": " + engine::printable_text(problem));
      break;
    }
    case Kind::Ad: {
      // A script with ad lines runs with the scripted service; a test engine may have none.
      auto* ads = dynamic_cast<engine::ScriptedAdService*>(engine.service<engine::AdService>());
      if (ads)
        ads->tell(ev.ad_event);
      else
        print_error(err, "script line " + std::to_string(ev.line) +
                             ": this run has no scripted advertising service");
      break;
    }
  }
}

double ScriptPlayer::clock(const engine::Engine& engine) {
  const engine::FrontEnd* front = engine.service<engine::FrontEnd>();
  return engine.time().now + (front ? front->paused_seconds() : 0.0);
}

void ScriptPlayer::feed(engine::Engine& engine, double frame, std::ostream& err) {
  const double until = clock(engine) + frame + kTimeSlack;
  while (next_ < events_.size() && events_[next_].time <= until)
    play(engine, events_[next_++], err);
}

}  // namespace app
