#pragma once
// The start menu's buttons: into the main menu, or out of the game.
#include "engine/core/component.h"

namespace game {

class menucontrolller : public engine::ComponentOf<menucontrolller> {
 public:
  // Loads the main menu (scene 1).
  void play();
  // Quits the application with exit code 0.
  void quit();
};

}  // namespace game
