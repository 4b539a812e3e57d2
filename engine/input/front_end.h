#pragma once
// The keys that steer the front end rather than the game, and what they have set: Escape pauses
// and resumes, F3 shows the frame figures, F11 switches fullscreen, M mutes the sound. While
// paused, Space, Return, a tap or a click resumes, and nothing else reaches the game. The window
// feeds the keyboard here and a script its key lines, so a scripted key acts as the real one;
// the front end carries out the changes once a frame, before deciding whether the frame steps.
#include "engine/input/input.h"

namespace engine {

class FrontEnd {
 public:
  struct State {
    bool paused = false;
    bool frame_figures = false;  // the frame-time and draw figures over the picture
    bool fullscreen = false;
    bool muted = false;
  };
  // What apply() changed.
  struct Changes {
    bool paused = false;
    bool frame_figures = false;
    bool fullscreen = false;
    bool muted = false;
    bool any() const { return paused || frame_figures || fullscreen || muted; }
  };

  // Hears what reaches the front end from outside the game (a recording of the run).
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void key_down(Key key) = 0;
    virtual void tap() = 0;
    virtual void focus_lost() = 0;
  };
  void listen(Listener* listener) { listener_ = listener; }

  // A key went down (a held key's repeats are no presses).
  void key_down(Key key);
  // A finger, the mouse button or Return went down: resumes a paused run.
  void tap();
  // The game's pause button.
  void ask_pause() { asked_pause_ = true; }
  // The window lost focus or was hidden: it pauses as the pause button does.
  void lose_focus();

  // Carries out what was asked since the last call: each Escape toggles the pause, a tap
  // resumes a run paused when the frame began, and a pause asked for wins over both.
  Changes apply();

  // The frame just run lasted `seconds`; a paused one adds to paused_seconds().
  void frame_passed(double seconds);

  const State& state() const { return state_; }
  bool paused() const { return state_.paused; }
  // How long the run has stood paused, all pauses together: game time stands still meanwhile.
  double paused_seconds() const { return paused_seconds_; }

 private:
  void resume_if_paused();

  Listener* listener_ = nullptr;
  State state_;
  Changes asked_;  // toggles asked for since apply()
  bool asked_pause_ = false;
  bool asked_resume_ = false;
  double paused_seconds_ = 0;
};

}  // namespace engine
