#pragma once
// The game's side of the window's pause (the one Escape gives): a button can ask for it, since a
// phone has no Escape key, and a scene can draw its own pause screen in its own words.
//
// The front end (a window, or the headless loop) provides PauseRequest and looks at it before
// every frame. Where nobody provides it, asking does nothing.
//
// A pause screen with buttons of its own (`own_buttons`) is run while paused: every paused frame
// the front end runs the scene's UI alone (Engine::step_paused_ui), so its buttons and whatever
// they open act while nothing else of the scene moves, and no tap resumes by itself. Its resume
// counts down `countdown` seconds first, showing the whole seconds left on `countdown_label`
// with `controls` hidden meanwhile.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {

class FrontEnd;
class Label;
class Scene;

class PauseRequest {
 public:
  void ask() { asked_ = true; }
  void ask_resume() { resume_ = true; }
  // Whether a pause was asked for since the last call; forgets the request.
  bool take() {
    const bool asked = asked_;
    asked_ = false;
    return asked;
  }
  // Whether a resume was asked for since the last call; forgets the request.
  bool take_resume() {
    const bool asked = resume_;
    resume_ = false;
    return asked;
  }

 private:
  bool asked_ = false;
  bool resume_ = false;
};

// A button's operation: asks the window for the pause.
class PauseButton : public ComponentOf<PauseButton> {
 public:
  void pause();
};

// A button's operation on a pause screen: asks the window to resume (through the countdown).
class ResumeButton : public ComponentOf<ResumeButton> {
 public:
  void resume();
};

// Marks a UI element, authored hidden, as the scene's pause screen: the window shows it while
// paused instead of its own, and hides it again on resume.
class PauseScreen : public ComponentOf<PauseScreen> {
 public:
  bool own_buttons = false;
  float countdown = 0;         // seconds a resume counts down
  Ref<Label> countdown_label;  // shows them, hidden otherwise
  Ref<Entity> controls;        // the buttons, hidden while counting down
  // What its buttons open over it (a panel, a question): closed again whenever the screen is
  // shown afresh, so each pause starts at its buttons.
  std::vector<Ref<Entity>> opened;
};

// Shows (or hides) every pause screen of `scene`; whether the scene has any.
bool show_pause_screens(Scene& scene, bool shown);

// Before a frame: tells `front` how `scene`'s pause screen resumes and hands it the pause and
// resume requests of the frame before.
void take_pause_requests(Scene& scene, PauseRequest& requests, FrontEnd& front);

// A paused frame: shows the countdown, and runs the scene's UI when its pause screen has buttons.
// A scene load there ends the pause at the next apply(); returns whether one happened.
bool run_paused_frame(Engine& engine, FrontEnd& front);

}  // namespace engine
