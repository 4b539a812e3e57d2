/*
 * Shows the dim overlay while the button is disabled and its image still has the authored colour.
 */
#include "menu/shop/level_button_look.h"

#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

bool LevelButtonLook::bought() const {
  const auto* image = get<engine::Image>();
  // Without an image the level counts as not bought.
  return image && !(image->color == authored);
}

void LevelButtonLook::update() {
  const auto* button = get<engine::Button>();
  if (dim && button) dim->set_active(!button->interactable && !bought());
}

}  // namespace game
