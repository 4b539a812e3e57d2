#pragma once
// Input as the game sees it in one frame: touches, keys, the "Mouse Y" axis and the primary
// mouse button. The platform (or a script) feeds events at any time; latch() at the start of
// each frame turns what arrived since the previous frame into this frame's state.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/vec.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  // pixels, origin top left
  Vec2 delta;     // movement since the previous frame, pixels
};

// Where a pointer movement came from.
enum class PointerFrom {
  Any,
  Held,  // a held touch: a finger, or the mouse with its button down (which stands for one)
  Free,  // no touch: the mouse moved with no button held, or a script's bare pointer movement
};

enum class Key { Space, LeftShift, Escape, F3, F11, M, Count };

class Input {
 public:
  // One event as it is queued: a touch (`id`, position `v`), a key, a pointer movement (`v`, from
  // touch `id` or -1) or the primary button (going down with touch `id` or -1).
  struct Event {
    enum Kind { Down, Move, Up, Cancel, KeyDown, KeyUp, Pointer, ButtonDown, ButtonUp } kind;
    int id = 0;
    Vec2 v;
    Key key = Key::Space;
  };
  // Hears every event as it is fed, whoever feeds it (a recording of the run); none: nullptr.
  using Listener = std::function<void(const Event&)>;
  void listen(Listener listener) { listener_ = std::move(listener); }

  // Events, queued until the next latch().
  void touch_down(int id, Vec2 position);
  void touch_move(int id, Vec2 position);
  void touch_up(int id, Vec2 position);
  void touch_cancel(int id);
  void key_down(Key k);
  void key_up(Key k);
  // Pointer movement in pixels, screen axes (down is positive y). `touch` is the touch whose
  // movement it is (a held mouse, the finger that serves as pointer), or -1 for none.
  void pointer_move(Vec2 delta, int touch = -1);
  // `touch` is the touch that goes down with the press (a mouse stands for one), or -1 for none.
  void mouse_button_down(int touch = -1);
  void mouse_button_up();
  // Forgets queued events and everything held (after a pause, so nothing leaks into the next
  // frame).
  void clear();

  // Starts a frame.
  void latch();

  // This frame's touches in order of touch-down; a touch that ended shows once as Ended.
  const std::vector<Touch>& touches() const { return touches_; }
  int touch_count() const { return static_cast<int>(touches_.size()); }
  // The touch with `id` this frame, or nullptr.
  const Touch* touch(int id) const;
  bool key(Key k) const { return held_[static_cast<int>(k)]; }
  bool key_went_down(Key k) const { return went_down_[static_cast<int>(k)]; }
  // "Mouse Y" units per pixel of upward pointer movement.
  static constexpr float kMouseYPerPixel = 0.1f;
  // "Mouse Y": the pointer's upward movement this frame in pixels times kMouseYPerPixel, from
  // `from`. Unknown axes read 0.
  float axis(std::string_view name, PointerFrom from = PointerFrom::Any) const;
  // The pointer's movement this frame from `from`, in pixels, screen axes (down is positive y).
  Vec2 pointer_delta(PointerFrom from = PointerFrom::Any) const;
  // The primary mouse button; the first finger down counts as a press of it, as on phones.
  bool mouse_button() const { return button_held_ || first_finger_held_; }
  bool mouse_button_went_down() const { return button_went_down_; }
  // Where this frame's input came from, so that the UI can keep what its own fingers do to
  // itself: the touches that moved the pointer ("Mouse Y"), each once, and the touch behind the
  // fresh press of the primary button (-1 if there was none or it came from no touch).
  const std::vector<int>& pointer_touches() const { return pointer_touches_; }
  int press_touch() const { return press_touch_; }

 private:
  struct Finger {
    int id;
    Vec2 position;
    Vec2 last_position;  // at the previous latch
    bool began = false;
    bool ended = false;
    bool cancelled = false;
    bool ends_next_frame = false;  // lifted in the frame it touched down: Began now, Ended next
  };
  Finger* finger(int id);
  void queue(Event e);

  Listener listener_;
  std::vector<Event> queue_;
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  bool held_[static_cast<int>(Key::Count)] = {};
  bool went_down_[static_cast<int>(Key::Count)] = {};
  Vec2 held_pointer_;  // this frame's pointer movement from held touches, and from none
  Vec2 free_pointer_;
  bool button_held_ = false;
  bool first_finger_held_ = false;
  bool button_went_down_ = false;
  std::vector<int> pointer_touches_;
  int press_touch_ = -1;
};

}  // namespace engine
