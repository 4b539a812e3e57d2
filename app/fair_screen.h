#pragma once
// What the fair autopilot reads off the screen and where its fingers go: the buttons a player
// sees (shown, inside the screen) with the place to tap each, the labels' texts, and how long
// each has been in view, so that nothing is pressed sooner than a player could react to it.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/vec.h"

namespace engine {
class Engine;
}

namespace app::fair {

// The least time from a thing coming into view to acting on it: a player's reaction.
inline constexpr double kReactionSeconds = 0.2;

struct ShownButton {
  engine::Vec2 centre;  // where a finger taps it, in pixels from the top left
  bool interactable = false;
};

// The button whose entity path ends in `path` ("tabanca/sıkma"), if it is shown on the screen.
std::optional<ShownButton> shown_button(engine::Engine& engine, std::string_view path);
// The text of the shown label whose entity path ends in `path` ("hgammo/mermi").
std::optional<std::string> shown_label(engine::Engine& engine, std::string_view path);
// The whole number in `text` ("KİLİDİ AÇ  600" gives 600), if it holds one.
std::optional<int> number_in(const std::string& text);

// A tap of `finger` at `at`: down and up before the next frame, which the game sees as a touch
// that began and ended.
void tap(engine::Engine& engine, engine::Vec2 at, int finger);

// Since when each button has been seen shown and pressable, by path.
class ButtonWatch {
 public:
  // The button at `path` if a player who has seen it for kReactionSeconds would tap it now;
  // looking starts its clock. A button not seen pressable in a look starts again.
  std::optional<ShownButton> ready(engine::Engine& engine, std::string_view path);
  void forget() { since_.clear(); }

 private:
  std::unordered_map<std::string, double> since_;
};

}  // namespace app::fair
