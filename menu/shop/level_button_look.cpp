#include "menu/shop/level_button_look.h"

#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menu/shop/shop_level.h"

namespace game {

bool LevelButtonLook::bought() const {
  const auto* image = get<engine::Image>();
  // Without an image the level counts as not bought.
  return image && !(image->color == authored);
}

bool LevelButtonLook::affordable() const {
  return shop::affordable(store(), price);
}

void LevelButtonLook::update() {
  const auto* button = get<engine::Button>();
  if (dim && button) dim->set_active(!button->interactable && !bought());
  // A level not yet buyable is dimmed already, and what it will cost shows through the dimming.
  const bool buyable = button && button->interactable;
  if (price_label) price_label->color = buyable && !affordable() ? short_color : price_color;
}

}  // namespace game
