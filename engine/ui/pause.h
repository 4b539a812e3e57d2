#pragma once
// The game's side of the window's pause (the one Escape gives): a button can ask for it, since a
// phone has no Escape key, and a scene can draw its own pause screen in its own words.
//
// The front end (a window, or the headless loop) provides PauseRequest and looks at it before
// every frame. Where nobody provides it, asking does nothing.
#include "engine/core/component.h"

namespace engine {

class Scene;

class PauseRequest {
 public:
  void ask() { asked_ = true; }
  // Whether a pause was asked for since the last call; forgets the request.
  bool take() {
    const bool asked = asked_;
    asked_ = false;
    return asked;
  }

 private:
  bool asked_ = false;
};

// A button's operation: asks the window for the pause.
class PauseButton : public ComponentOf<PauseButton> {
 public:
  void pause();
};

// Marks a UI element, authored hidden, as the scene's pause screen: the window shows it while
// paused instead of its own, and hides it again on resume.
class PauseScreen : public ComponentOf<PauseScreen> {};

// Shows (or hides) every pause screen of `scene`; whether the scene has any.
bool show_pause_screens(Scene& scene, bool shown);

}  // namespace engine
