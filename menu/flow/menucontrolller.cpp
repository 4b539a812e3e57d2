/*
 * Two button handlers that pass a load or quit request to the scene loader.
 */
#include "menu/flow/menucontrolller.h"

#include "engine/core/engine.h"
#include "menu/flow/scene_indices.h"

namespace game {

void menucontrolller::play() {
  engine().scenes().load(scenes::kMainMenu);
}

void menucontrolller::quit() {
  engine().scenes().quit(0);
}

}  // namespace game
