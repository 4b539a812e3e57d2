#pragma once
// The keys that steer the front end rather than the game, and what they have set: Escape pauses
// and resumes, F3 shows the frame figures, F11 switches fullscreen, M mutes the sound. While
// paused, Space, Return, a tap or a click resumes, and nothing else reaches the game. The window
// feeds the keyboard here and a script its key lines, so a scripted key acts as the real one;
// the front end carries out the changes once a frame, before deciding whether the frame steps.
//
// A scene whose pause screen has buttons of its own takes the pause over (set_pause_style): taps
// and clicks go to its buttons instead of resuming, and a resume (Escape, or its resume button)
// counts down first, the run still standing, so the player's thumbs are back in place before it
// moves again.
#include <functional>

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
  // A finger, the mouse button or Return went down: resumes a paused run, unless its pause
  // screen takes the taps.
  void tap();
  // The game's pause button.
  void ask_pause() { asked_pause_ = true; }
  // The window lost focus or was hidden: it pauses as the pause button does.
  void lose_focus();
  // The pause screen's resume button: counts down, then resumes.
  void ask_resume();
  // Leaves the pause at the next apply(), without counting down (the paused scene was left).
  void end_pause() { asked_end_ = true; }
  // Asks for the mute or the frame figures to be `on` (a settings panel's switch); apply()
  // carries it out as it does M and F3.
  void ask_muted(bool on);
  void ask_frame_figures(bool on);

  // How the paused scene resumes: `countdown` seconds of standing still after a resume is asked
  // (0: at once), and whether its own buttons take the taps (no tap resumes then, and fingers
  // reach the scene's UI while paused).
  void set_pause_style(double countdown, bool own_buttons);
  // Whether input is kept from the game: paused, with no buttons of the pause screen to reach.
  bool holds_input() const { return state_.paused && !own_buttons_; }
  // Seconds the resume still counts down, or 0 when none is under way.
  double resume_left() const { return resume_left_; }
  // Whether the pause is on its way out: counting down, or to end at the next apply().
  bool leaving_pause() const { return resume_left_ > 0 || asked_resume_ || asked_end_; }

  // Carries out what was asked since the last call: each Escape toggles the pause, a tap
  // resumes a run paused when the frame began, and a pause asked for wins over both.
  Changes apply();

  // The frame just run lasted `seconds`; a paused one adds to paused_seconds() and counts a
  // resume down.
  void frame_passed(double seconds);

  // Called by apply() with the new state whenever the mute or the frame figures changed, so that
  // what the player set can be kept.
  std::function<void(const State&)> on_setting_changed;

  const State& state() const { return state_; }
  bool paused() const { return state_.paused; }
  // How long the run has stood paused, all pauses together: game time stands still meanwhile.
  double paused_seconds() const { return paused_seconds_; }

 private:
  // A tap, or Space: resumes a paused run unless its pause screen takes the taps.
  void resume_if_paused();
  // A resume asked for while paused: at once, or by starting the countdown.
  void resume_asked();

  Listener* listener_ = nullptr;
  State state_;
  Changes asked_;  // toggles asked for since apply()
  bool asked_pause_ = false;
  bool asked_resume_ = false;
  bool asked_end_ = false;
  double countdown_ = 0;
  bool own_buttons_ = false;
  double resume_left_ = 0;
  double paused_seconds_ = 0;
};

}  // namespace engine
