#pragma once
// The main menu shows one weapon's shop at a time: the shop of the weapon on the turntable, so
// a select button is also the shop's tab (a weapon with no shop leaves the page as it was). The
// turntable stands in the middle of the box the menu's layout keeps free for it, whatever the
// screen's shape, and shrinks with a box too low for it.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Entity;
class UiLayout;
}  // namespace engine

namespace game {

class ShopPages : public engine::ComponentOf<ShopPages> {
 public:
  engine::Ref<engine::UiLayout> layout;  // the menu's layout, holding "sayfalar" and "onizleme"
  // The preview model of each page, in page order.
  std::vector<engine::Ref<engine::Entity>> models;
  engine::Ref<engine::Entity> turntable;
  // The height of the preview's box, in reference pixels, at which the model shows at its full
  // size; in a lower box it shrinks with the box, so it stays clear of the buttons around it.
  float full_height = 120;

  void on_start() override { update(); }
  void update() override;
};

}  // namespace game
