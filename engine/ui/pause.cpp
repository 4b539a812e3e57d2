/*
 * Pause requests travel as flags: the buttons set them on the PauseRequest service, and
 * take_pause_requests clears them and passes them to the front end. While paused, run_paused_frame
 * reads the seconds left from the front end and fits the screens to them, so no countdown is kept
 * here. show_pause_screens resets the screens both on showing and on hiding.
 */
#include "engine/ui/pause.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"
#include "engine/input/front_end.h"
#include "engine/ui/label.h"

namespace engine {

void PauseButton::pause() {
  if (PauseRequest* request = engine().service<PauseRequest>()) request->ask();
}

void ResumeButton::resume() {
  if (PauseRequest* request = engine().service<PauseRequest>()) request->ask_resume();
}

bool show_pause_screens(Scene& scene, bool shown) {
  const std::vector<PauseScreen*> screens = scene.all<PauseScreen>();
  for (PauseScreen* s : screens) {
    s->entity().set_active(shown);
    // A countdown can leave the controls off and its label on; both are put back here, so the next
    // pause starts with its buttons.
    if (Entity* c = s->controls.get()) c->set_active(true);
    for (const Ref<Entity>& o : s->opened)
      if (Entity* e = o.get()) e->set_active(false);
    if (Label* l = s->countdown_label.get()) l->entity().set_active(false);
  }
  return !screens.empty();
}

void take_pause_requests(Scene& scene, PauseRequest& requests, FrontEnd& front) {
  double countdown = 0;
  bool own_buttons = false;
  for (const PauseScreen* s : scene.all<PauseScreen>()) {
    // Across several screens the longest countdown wins and one with own buttons is enough; with
    // no screen, 0 and false are sent.
    countdown = std::max(countdown, static_cast<double>(s->countdown));
    own_buttons = own_buttons || s->own_buttons;
  }
  front.set_pause_style(countdown, own_buttons);
  if (requests.take()) front.ask_pause();
  if (requests.take_resume()) front.ask_resume();
}

bool run_paused_frame(Engine& engine, FrontEnd& front) {
  const double left = front.resume_left();
  bool own_buttons = false;
  for (PauseScreen* s : engine.scene().all<PauseScreen>()) {
    own_buttons = own_buttons || s->own_buttons;
    if (Entity* c = s->controls.get(); c && c->active_self() != (left <= 0))
      c->set_active(left <= 0);
    if (Label* l = s->countdown_label.get()) {
      l->entity().set_active(left > 0);
      // Rounds up, so 2.3 left shows 3; the small subtraction keeps a value a hair above 3 from
      // showing 4.
      if (left > 0) l->text = std::to_string(static_cast<int>(std::ceil(left - 1e-9)));
    }
  }
  // During a countdown the scene's UI is not stepped.
  if (!own_buttons || left > 0) return false;
  if (engine.step_paused_ui()) {
    front.end_pause();
    return true;
  }
  // A resume pressed now counts from this frame on.
  if (PauseRequest* requests = engine.service<PauseRequest>(); requests && requests->take_resume())
    front.ask_resume();
  return false;
}

}  // namespace engine
