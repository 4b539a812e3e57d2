/*
 * Sorts SDL events into game input, front end actions and window flags. handle() is the entry
 * point and passes pointer events on to mouse() and finger(), which draw touch ids from one shared
 * pool so that a held button and a finger never have the same id. While the front end holds the
 * input, presses become taps for it and the game's input gets nothing.
 */
#include "engine/platform/sdl_input.h"

#include "engine/input/front_end.h"
#include "engine/input/input.h"
#include "engine/platform/sdl_window.h"

namespace engine {
namespace {

bool game_key(SDL_Keycode k, Key& out) {
  switch (k) {
    case SDLK_SPACE:
      out = Key::Space;
      return true;
    case SDLK_LSHIFT:
      out = Key::LeftShift;
      return true;
    case SDLK_ESCAPE:
      out = Key::Escape;
      return true;
    case SDLK_F3:
      out = Key::F3;
      return true;
    case SDLK_F11:
      out = Key::F11;
      return true;
    case SDLK_m:
      out = Key::M;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Releases that arrive during a pause never reach mouse() or finger(), so without this a finger
// lifted in that time would keep its id taken.
void SdlInput::reset() {
  fingers_.clear();
  mouse_touch_ = -1;
  pointer_finger_set_ = false;
}

// Counts up from 0 until neither the mouse nor a finger holds the id: with fingers on 0 and 2 and
// the mouse on 1, the result is 3.
int SdlInput::free_touch_id() const {
  // Touch ids are small and reused, lowest first, as a phone numbers its fingers.
  for (int id = 0;; ++id) {
    bool used = id == mouse_touch_;
    for (auto& [f, t] : fingers_) used = used || t == id;
    if (!used) return id;
  }
}

int SdlInput::touch_id_for(SDL_FingerID finger) {
  auto it = fingers_.find(finger);
  if (it != fingers_.end()) return it->second;
  // The right side is evaluated first (C++17), before the map gains its new entry; otherwise that
  // entry's initial 0 would make id 0 look taken.
  return fingers_[finger] = free_touch_id();
}

void SdlInput::mouse(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      Vec2 p = window_.to_pixels({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
      Vec2 rel =
          window_.to_pixels({static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)});
      // Motion is reported with no button held too; the id is then -1.
      input.pointer_move(rel, mouse_touch_);
      if (mouse_touch_ >= 0) input.touch_move(mouse_touch_, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      Vec2 p = window_.to_pixels({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A second press while the button is held must not take another id, as the first would
        // never be released.
        if (mouse_touch_ >= 0) break;
        mouse_touch_ = free_touch_id();
        input.mouse_button_down(mouse_touch_);
        input.touch_down(mouse_touch_, p);
      } else if (mouse_touch_ >= 0) {
        input.touch_up(mouse_touch_, p);
        input.mouse_button_up();
        mouse_touch_ = -1;
      }
      break;
    }
    default:
      break;
  }
}

void SdlInput::finger(const SDL_Event& e, Input& input) {
  Vec2 size = window_.pixel_size();
  // SDL gives finger positions as fractions of the window: 0.5 across a 1920 pixel width is 960.
  Vec2 p{e.tfinger.x * size.x, e.tfinger.y * size.y};
  SDL_FingerID f = e.tfinger.fingerId;
  switch (e.type) {
    case SDL_FINGERDOWN:
      input.touch_down(touch_id_for(f), p);
      if (!pointer_finger_set_) {
        pointer_finger_ = f;
        pointer_finger_set_ = true;
      }
      break;
    case SDL_FINGERMOTION:
      // A finger that went down during a pause has no entry, and fingers_[f] would create one with
      // id 0, so its events are ignored until it is pressed again.
      if (!fingers_.count(f)) break;
      input.touch_move(fingers_[f], p);
      // On a touch screen the first finger down is the pointer, as a mouse would be.
      if (pointer_finger_set_ && f == pointer_finger_)
        input.pointer_move({e.tfinger.dx * size.x, e.tfinger.dy * size.y}, fingers_[f]);
      break;
    case SDL_FINGERUP:
      if (!fingers_.count(f)) break;
      input.touch_up(fingers_[f], p);
      fingers_.erase(f);
      // The pointer role passes to the next finger that goes down, not to one already on the
      // screen.
      if (pointer_finger_set_ && f == pointer_finger_) pointer_finger_set_ = false;
      break;
    default:
      break;
  }
}

void SdlInput::handle(const SDL_Event& e, FrontEnd& front, Input& input, WindowEvents& out) {
  // A pause screen with buttons of its own takes the fingers and the mouse while paused.
  const bool paused = front.holds_input();
  switch (e.type) {
    case SDL_QUIT:
      out.quit = true;
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          e.window.event == SDL_WINDOWEVENT_MINIMIZED)
        out.lost_focus = true;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) out.resized = true;
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      const bool down = e.type == SDL_KEYDOWN;
      const SDL_Keycode k = e.key.keysym.sym;
      Key key;
      const bool known = game_key(k, key);
      // The front end hears of presses even while paused, but not of releases.
      if (down && known) front.key_down(key);
      if (down && k == SDLK_RETURN) front.tap();
      // paused was read before the front end saw this key, so a press that ends the pause is not
      // also passed to the game.
      if (paused || !known) return;
      if (down)
        input.key_down(key);
      else
        input.key_up(key);
      return;
    }
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL's mouse copies of touches carry this id; the fingers come on their own.
      if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID)
        return;
      if (paused) {
        if (e.type == SDL_MOUSEBUTTONDOWN) front.tap();
        return;
      }
      mouse(e, input);
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (paused) {
        if (e.type == SDL_FINGERDOWN) front.tap();
        return;
      }
      finger(e, input);
      return;
    default:
      return;
  }
}

}  // namespace engine
