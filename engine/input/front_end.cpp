#include "engine/input/front_end.h"

#include <utility>

namespace engine {

void FrontEnd::key_down(Key key) {
  if (listener_) listener_->key_down(key);
  switch (key) {
    case Key::Escape:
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
  if (state_.paused) asked_resume_ = true;
}

void FrontEnd::lose_focus() {
  if (listener_) listener_->focus_lost();
  ask_pause();
}

FrontEnd::Changes FrontEnd::apply() {
  Changes changed = std::exchange(asked_, Changes{});
  bool pause = state_.paused != changed.paused;
  if (state_.paused && asked_resume_) pause = false;
  if (asked_pause_) pause = true;
  asked_pause_ = asked_resume_ = false;
  changed.paused = pause != state_.paused;
  state_.paused = pause;
  state_.frame_figures = state_.frame_figures != changed.frame_figures;
  state_.fullscreen = state_.fullscreen != changed.fullscreen;
  state_.muted = state_.muted != changed.muted;
  return changed;
}

void FrontEnd::frame_passed(double seconds) {
  if (state_.paused) paused_seconds_ += seconds;
}

}  // namespace engine
