/*
 * Opens and closes the question that stands before leaving the run; only anamenuonay loads another
 * scene, and it does so at once.
 */
#include "menu/pause/pause_menu.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "menu/flow/scene_indices.h"

namespace game {

void PauseMenu::duraklatanamenu() {
  if (engine::Entity* q = soru.get()) q->set_active(true);
}

void PauseMenu::anamenuonay() {
  engine().scenes().load(scenes::kMainMenu);
}

void PauseMenu::anamenuvazgec() {
  if (engine::Entity* q = soru.get()) q->set_active(false);
}

}  // namespace game
