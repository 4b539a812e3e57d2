#pragma once
// The death screen's buttons: the run again from the start, or back to the main menu. Either
// discards the whole run; only the settings store keeps what was earned.
#include "engine/core/component.h"

namespace game {

class olumekrankontroller : public engine::ComponentOf<olumekrankontroller> {
 public:
  // Reloads the scene that is running, the one holding this death screen: a fresh run.
  void tekrarbaþlat();
  // Loads the main menu (scene 1).
  void anamenu();
};

}  // namespace game
