/*
 * Collects input events as they arrive and turns them into one steady picture per frame. The
 * feeding methods all go through queue(), which tells the listener and stores the event. latch()
 * then ages what the last frame left, replays the queue in arrival order against fingers_ and the
 * held flags, and rebuilds touches_ from fingers_. The getters read only that latched state, so an
 * event fed in mid-frame shows after the next latch().
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::touch_down(int id, Vec2 p) {
  queue({Event::Down, id, p});
}
void Input::touch_move(int id, Vec2 p) {
  queue({Event::Move, id, p});
}
void Input::touch_up(int id, Vec2 p) {
  queue({Event::Up, id, p});
}
void Input::touch_cancel(int id) {
  queue({Event::Cancel, id, {}});
}
void Input::key_down(Key k) {
  queue({Event::KeyDown, 0, {}, k});
}
void Input::key_up(Key k) {
  queue({Event::KeyUp, 0, {}, k});
}
void Input::pointer_move(Vec2 d, int touch) {
  queue({Event::Pointer, touch, d});
}
void Input::mouse_button_down(int touch) {
  queue({Event::ButtonDown, touch, {}});
}
void Input::mouse_button_up() {
  queue({Event::ButtonUp, 0, {}});
}

// The listener hears the event when it is fed, so it also hears events that clear() drops before
// any latch().
void Input::queue(Event e) {
  if (listener_) listener_(e);
  queue_.push_back(e);
}

// Fingers vanish here without an Ended or Cancelled touch. A later Move or Up for a forgotten id
// finds no finger and does nothing. The listener stays.
void Input::clear() {
  queue_.clear();
  fingers_.clear();
  touches_.clear();
  std::fill(std::begin(held_), std::end(held_), false);
  std::fill(std::begin(went_down_), std::end(went_down_), false);
  held_pointer_ = free_pointer_ = {};
  button_held_ = first_finger_held_ = button_went_down_ = false;
  pointer_touches_.clear();
  press_touch_ = -1;
}

// Ended fingers are skipped, so an id that lifts and lands again in one frame gets a new Finger
// while the old one still reports Ended.
Input::Finger* Input::finger(int id) {
  for (auto& f : fingers_)
    if (f.id == id && !f.ended) return &f;
  return nullptr;
}

void Input::latch() {
  // Fingers that ended last frame are gone now.
  std::erase_if(fingers_, [](const Finger& f) { return f.ended; });
  for (auto& f : fingers_) {
    // Taken before the replay, so several moves in a frame make one delta: x going 10, 12, 17
    // gives 7.
    f.last_position = f.position;
    f.began = false;
    // The erase above has already run, so this finger lives through the frame as Ended and goes at
    // the next latch.
    if (f.ends_next_frame) f.ended = true;
  }
  std::fill(std::begin(went_down_), std::end(went_down_), false);
  held_pointer_ = free_pointer_ = {};
  button_went_down_ = false;
  pointer_touches_.clear();
  press_touch_ = -1;
  // Counted before the replay, so only fingers from earlier frames matter, including a tap that
  // ends in this one.
  bool had_fingers = !fingers_.empty();

  for (const Event& e : queue_) {
    switch (e.kind) {
      case Event::Down:
        if (!finger(e.id)) fingers_.push_back({e.id, e.v, e.v, true});
        break;
      case Event::Move:
        if (Finger* f = finger(e.id)) f->position = e.v;
        break;
      case Event::Up:
      case Event::Cancel:
        if (Finger* f = finger(e.id)) {
          // A Cancel carries no position, so the finger stays where it last was.
          if (e.kind == Event::Up) f->position = e.v;
          // A tap between two frames still shows as Began, then Ended, so nothing misses it.
          (f->began ? f->ends_next_frame : f->ended) = true;
          f->cancelled = e.kind == Event::Cancel;
        }
        break;
      case Event::KeyDown: {
        int k = static_cast<int>(e.key);
        // A repeated KeyDown on a held key is no fresh press. A key pressed and released within
        // one frame still reads as went down, though no longer held.
        if (!held_[k]) went_down_[k] = true;
        held_[k] = true;
        break;
      }
      case Event::KeyUp:
        held_[static_cast<int>(e.key)] = false;
        break;
      case Event::Pointer: {
        // Ids from 0 up are touches; -1 means the movement came from none.
        Vec2& from = e.id >= 0 ? held_pointer_ : free_pointer_;
        from = from + e.v;
        if (e.id >= 0 && std::find(pointer_touches_.begin(), pointer_touches_.end(), e.id) ==
                             pointer_touches_.end())
          pointer_touches_.push_back(e.id);
        break;
      }
      case Event::ButtonDown:
        if (!button_held_) {
          button_went_down_ = true;
          press_touch_ = e.id;
        }
        button_held_ = true;
        break;
      case Event::ButtonUp:
        button_held_ = false;
        break;
    }
  }
  queue_.clear();

  touches_.clear();
  for (const Finger& f : fingers_) {
    Touch t{f.id, TouchPhase::Stationary, f.position, f.position - f.last_position};
    // Began wins over the other phases, and its delta is zero even if the finger moved after
    // landing.
    if (f.began) {
      t.phase = TouchPhase::Began;
      t.delta = {};
    } else if (f.ended) {
      t.phase = f.cancelled ? TouchPhase::Cancelled : TouchPhase::Ended;
    } else if (!(t.delta == Vec2{})) {
      t.phase = TouchPhase::Moved;
    }
    touches_.push_back(t);
  }
  // The first finger to touch an empty screen presses the primary button until it lifts.
  auto first_began =
      std::find_if(fingers_.begin(), fingers_.end(), [](auto& f) { return f.began; });
  // If the real button is already down, the finger holds it too but makes no fresh press.
  if (!had_fingers && first_began != fingers_.end() && !first_finger_held_) {
    first_finger_held_ = true;
    if (!button_held_) {
      button_went_down_ = true;
      press_touch_ = first_began->id;
    }
  }
  // The hold lasts while any finger is still down, so a second finger keeps it after the first
  // lifts.
  if (first_finger_held_ &&
      std::none_of(fingers_.begin(), fingers_.end(), [](auto& f) { return !f.ended; }))
    first_finger_held_ = false;
}

const Touch* Input::touch(int id) const {
  for (auto& t : touches_)
    if (t.id == id) return &t;
  return nullptr;
}

Vec2 Input::pointer_delta(PointerFrom from) const {
  switch (from) {
    case PointerFrom::Held:
      return held_pointer_;
    case PointerFrom::Free:
      return free_pointer_;
    case PointerFrom::Any:
      break;
  }
  return held_pointer_ + free_pointer_;
}

// Screen y grows downwards, hence the minus: 20 pixels up is y = -20, which reads as 2.
float Input::axis(std::string_view name, PointerFrom from) const {
  return name == "Mouse Y" ? -pointer_delta(from).y * kMouseYPerPixel : 0.0f;
}

}  // namespace engine
