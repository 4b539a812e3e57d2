#pragma once
// The UI's share of the frame (phase 5): turns touches into button presses, releases and clicks,
// and carries out the presses that scripts and tests ask for by button name.
//
// Hit testing is per touch, so one finger can hold a button while another steers. A touch that
// begins on a button presses the topmost active button under it; a disabled button is still in
// the way (it gets no press, and nothing beneath it does either). The release goes to the button
// that got the press when that touch ends, even if the button was hidden meanwhile; it is a click
// as well when the touch ends on that same button while it is active and interactable. A button
// already held by one touch ignores further touches.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/math/vec.h"

namespace engine {

class Button;
class Engine;
class Scene;

// The outcome of a request by name: ok, or why not (a sentence naming the button).
struct UiResult {
  bool ok = true;
  std::string error;
  explicit operator bool() const { return ok; }
};

class UiSystem : public System {
 public:
  explicit UiSystem(Scene& scene) : scene_(scene) {}
  // Gives every scene of `engine` a UiSystem.
  static void install(Engine& engine);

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
  // The topmost active button whose rectangle holds pixel `p`, or nullptr.
  Button* button_at(Vec2 p) const;

  void ui_events() override;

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
  // Ends `pointer`'s press of `b`: the release always, the click only if `on_button` and the
  // button is still active and interactable.
  static void release_button(Button& b, int pointer, bool on_button);
  void touches();
  void begin(int pointer, Vec2 position);
  // Ends `pointer`'s press; `on_button` says whether it ended on the pressed button.
  void end(int pointer, bool on_button);
  void run(const Request& r);

  Scene& scene_;
  std::unordered_map<int, Held> held_;  // by touch id
  std::vector<Request> requests_;
  std::vector<Ref<Button>> script_held_;  // pressed by requests, as of the requests queued
};

}  // namespace engine
