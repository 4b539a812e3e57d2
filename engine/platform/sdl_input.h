#pragma once
// Turns SDL events into the engine's Input: fingers as touches in pixels (several at once), the
// mouse as a touch where there is no touch screen, pointer motion for "Mouse Y", and the keys
// the game reads. The keys that steer the front end (Escape, F3, F11, M) go to its FrontEnd too;
// what happens to the window itself comes back as WindowEvents.
#include <SDL.h>

#include <map>

#include "engine/math/vec.h"

namespace engine {

class FrontEnd;
class Input;
class SdlWindow;

struct WindowEvents {
  bool quit = false;
  bool lost_focus = false;  // focus lost or minimised
  bool resized = false;
};

class SdlInput {
 public:
  explicit SdlInput(const SdlWindow& window) : window_(window) {}

  // Reads one event. While `front` is paused nothing reaches `input`; a press only asks it to
  // resume.
  void handle(const SDL_Event& event, FrontEnd& front, Input& input, WindowEvents& out);
  // Forgets the fingers and buttons held (after a pause, alongside Input::clear()).
  void reset();

 private:
  int touch_id_for(SDL_FingerID finger);
  int free_touch_id() const;
  void mouse(const SDL_Event& event, Input& input);
  void finger(const SDL_Event& event, Input& input);

  const SdlWindow& window_;
  std::map<SDL_FingerID, int> fingers_;  // SDL finger -> touch id
  int mouse_touch_ = -1;                 // the touch the held mouse button stands for
  SDL_FingerID pointer_finger_ = -1;     // the finger whose motion feeds "Mouse Y"
  bool pointer_finger_set_ = false;
};

}  // namespace engine
