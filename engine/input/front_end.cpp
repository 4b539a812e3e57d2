#include "engine/input/front_end.h"

#include <utility>

namespace engine {

void FrontEnd::key_down(Key key) {
  if (listener_) listener_->key_down(key);
  switch (key) {
    case Key::Escape:
      // Under a countdown, Escape pauses again; a pause that counts down resumes through it.
      if (resume_left_ > 0)
        resume_left_ = 0;
      else if (state_.paused && countdown_ > 0)
        resume_asked();
      else
        asked_.paused = !asked_.paused;
      break;
    case Key::F3:
      asked_.frame_figures = !asked_.frame_figures;
      break;
    case Key::F11:
      asked_.fullscreen = !asked_.fullscreen;
      break;
    case Key::M:
      asked_.muted = !asked_.muted;
      break;
    case Key::Space:
      resume_if_paused();
      break;
    default:
      break;
  }
}

void FrontEnd::tap() {
  if (listener_) listener_->tap();
  resume_if_paused();
}

void FrontEnd::resume_if_paused() {
  if (state_.paused && !own_buttons_) asked_resume_ = true;
}

void FrontEnd::lose_focus() {
  if (listener_) listener_->focus_lost();
  ask_pause();
}

void FrontEnd::ask_resume() {
  if (state_.paused && resume_left_ <= 0) resume_asked();
}

void FrontEnd::resume_asked() {
  if (countdown_ > 0)
    resume_left_ = countdown_;
  else
    asked_resume_ = true;
}

void FrontEnd::ask_muted(bool on) {
  // A toggle that lands on `on` whatever was asked before it in this frame.
  asked_.muted = (state_.muted != asked_.muted) != on ? !asked_.muted : asked_.muted;
}

void FrontEnd::ask_frame_figures(bool on) {
  asked_.frame_figures = (state_.frame_figures != asked_.frame_figures) != on
                             ? !asked_.frame_figures
                             : asked_.frame_figures;
}

void FrontEnd::set_pause_style(double countdown, bool own_buttons) {
  countdown_ = countdown;
  own_buttons_ = own_buttons;
}

FrontEnd::Changes FrontEnd::apply() {
  Changes changed = std::exchange(asked_, Changes{});
  bool pause = state_.paused != changed.paused;
  if (state_.paused && asked_resume_) pause = false;
  if (asked_pause_) {
    pause = true;
    resume_left_ = 0;  // the window lost, or the game asked: a countdown under way is off
  }
  if (state_.paused && asked_end_) pause = false;
  asked_pause_ = asked_resume_ = asked_end_ = false;
  changed.paused = pause != state_.paused;
  state_.paused = pause;
  if (!pause) resume_left_ = 0;
  state_.frame_figures = state_.frame_figures != changed.frame_figures;
  state_.fullscreen = state_.fullscreen != changed.fullscreen;
  state_.muted = state_.muted != changed.muted;
  if ((changed.muted || changed.frame_figures) && on_setting_changed) on_setting_changed(state_);
  return changed;
}

void FrontEnd::frame_passed(double seconds) {
  if (!state_.paused) return;
  paused_seconds_ += seconds;
  if (resume_left_ <= 0) return;
  // The countdown's last frame resumes at the next apply(), so the run steps once it is over.
  resume_left_ -= seconds;
  if (resume_left_ <= 1e-9) {
    resume_left_ = 0;
    asked_resume_ = true;
  }
}

}  // namespace engine
