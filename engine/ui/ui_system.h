#pragma once
// The UI's share of the frame (phase 5): turns touches into button presses, releases and clicks,
// and carries out the presses that scripts and tests ask for by button name.
//
// Hit testing is per touch, so one finger can hold a button while another steers. A touch that
// begins on a button presses the topmost active button under it; a disabled button is still in
// the way (it gets no press, and nothing beneath it does either). The release goes to the button
// that got the press when that touch ends, even if the button was hidden meanwhile; it is a click
// as well when the touch ends on that same button while it is active and interactable. A button
// already held by one touch ignores further touches. A button clicks at most once a frame; a
// second click in the same frame is released without its click. An element whose UiRect blocks
// touches stops a touch that begins inside it from reaching anything drawn beneath it.
//
// A finger that goes down on a button (free, disabled or already held) or on an element that blocks
// touches belongs to the UI until it lifts, and the game leaves it alone: the queries below say
// what is left to the game. Touches that begin in a frame are settled here, in phase 5, before the
// frame ticks ask; a touch stays the UI's through the frame it shows as ended.
//
// A scene's buttons take only fingers that went down on the scene itself once it has settled: a
// finger already down when the scene was made (it went down on the screen before) presses no
// button, and with a settle time set neither does one that goes down in the scene's first frame
// or its first settle seconds of game time, so the second tap of a quick double tap that changed
// the screen does not land on whatever the new screen has there. Such a finger is not the UI's:
// the game sees it as it sees any other. Requests by name are not fingers and are never held back.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/math/vec.h"

namespace engine {

class Button;
class Engine;
class Scene;
struct Touch;

// The outcome of a request by name: ok, or why not (a sentence naming the button).
struct UiResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
};

class UiSystem : public System {
 public:
  explicit UiSystem(Scene& scene);
  // Gives every scene of `engine` a UiSystem.
  static void install(Engine& engine);

  // How long after the scene was made a finger that goes down presses no button, in seconds of
  // game time; the scene's first frame is held back too while it is above 0. 0, the default,
  // holds nothing back.
  void set_settle_time(float seconds) { settle_ = seconds; }
  float settle_time() const { return settle_; }
  // Whether a finger going down this frame can press a button.
  bool settled() const;

  // Requests by name, carried out in the next phase 5 in the order asked, after the touches.
  // `name` is a button entity's name, or a path ending in it ("left/fire"), and must name
  // exactly one active button; otherwise nothing is queued and the result says why.
  // press: like a finger going down on the button; an error if the script already holds it.
  UiResult press(std::string_view name);
  // release: lifts the script's press of the button named (active or not, as a finger's
  // release would); a click too if the button is still active and interactable. An error if the
  // script holds no such button.
  UiResult release(std::string_view name);
  // click: press and release at once.
  UiResult click(std::string_view name);

  // The one active button `name` names, or nullptr with `error` set.
  Button* resolve(std::string_view name, std::string* error) const;
  // The topmost active button whose rectangle holds pixel `p`, or nullptr (also when an element
  // that blocks touches lies above it there).
  Button* button_at(Vec2 p) const;

  // Whether the touch `id` belongs to the UI this frame.
  bool owns_touch(int id) const { return owned_.count(id) > 0; }
  // Whether it went down on an element that blocks touches, not on a button.
  bool touch_blocked(int id) const { return blocked_.count(id) > 0; }
  // The first of this frame's touches, in order of touch-down, that the UI does not own, or
  // nullptr: the finger that steers while another holds a button.
  const Touch* first_free_touch() const;
  // Whether this frame's pointer movement ("Mouse Y") is the game's: false when a touch the UI
  // owns made it (a mouse dragged from a button, the pointer finger held on one).
  bool pointer_free() const;
  // Whether the primary button went down this frame (Input::mouse_button_went_down) other than
  // by a touch the UI owns.
  bool press_free() const;

  void ui_events() override;
  // While the scene is paused only what a finger could reach takes a request by name: a button
  // covered by the pause screen (or anything that blocks touches) ignores it, as it would a tap.
  void paused_ui_events() override;

 private:
  // The pointer id a script's press holds a button with; no finger uses it.
  static constexpr int kScriptPointer = 1 << 30;
  enum class Kind { Press, Release, Click };
  struct Request {
    Kind kind;
    Ref<Button> button;
  };
  struct Held {
    Ref<Button> button;
  };

  // Takes the press for `pointer` if the button can have it.
  static bool press_button(Button& b, int pointer);
  // Ends `pointer`'s press of `b`: the release always, the click only if `on_button`, the
  // button is still active and interactable, and it has not clicked yet this frame.
  void release_button(Button& b, int pointer, bool on_button);
  void touches();
  // Whether a touch beginning at `p` lands on the UI, and the button it presses if any.
  bool hit(Vec2 p, Button** button) const;
  // A touch that began this frame: it presses a button only if `offered`.
  void begin(int pointer, Vec2 position, bool offered);
  // A finger holding `b` at `position`: moves it if it is a slider.
  void slide(Button* b, Vec2 position);
  // Ends `pointer`'s press; `on_button` says whether it ended on the pressed button.
  void end(int pointer, bool on_button);
  void run(const Request& r);

  // Whether `b` is what a finger at its centre would press.
  bool reachable(const Button& b) const;

  Scene& scene_;
  bool paused_ = false;                 // running a paused frame's UI
  double made_at_;                      // game time when the scene was made
  float settle_ = 0;                    // see set_settle_time()
  long long frames_ = 0;                // phase 5 passes run in this scene, counting this frame's
  std::unordered_map<int, Held> held_;  // by touch id
  std::unordered_set<int> owned_;       // touches that went down on the UI
  std::unordered_set<int> blocked_;     // ...of them, those on an element that blocks touches
  std::vector<Request> requests_;
  std::vector<Ref<Button>> script_held_;  // pressed by requests, as of the requests queued
  // The buttons that clicked in this frame's phase 5: a button clicks at most once a frame, so
  // a script's click and a finger's tap in one frame never buy a level twice.
  std::unordered_set<const Button*> clicked_;
};

}  // namespace engine
