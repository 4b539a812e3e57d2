/*
 * Two button handlers: one reloads whichever scene is active, the other loads the main menu by
 * index.
 */
#include "menu/flow/olumekrankontroller.h"

#include "engine/core/engine.h"
#include "menu/flow/scene_indices.h"

namespace game {

void olumekrankontroller::tekrarbaþlat() {
  engine::SceneLoader& scenes = engine().scenes();
  scenes.load(scenes.active_index());
}

void olumekrankontroller::anamenu() {
  engine().scenes().load(scenes::kMainMenu);
}

}  // namespace game
