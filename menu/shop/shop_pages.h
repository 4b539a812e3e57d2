#pragma once
// The main menu shows one weapon's shop at a time: the shop of the weapon on the turntable, so
// a select button is also the shop's tab (a weapon with no shop leaves the page as it was). The
// turntable stands in the middle of the box the menu's layout keeps free for it, whatever the
// screen's shape.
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

  void on_start() override { update(); }
  void update() override;
};

}  // namespace game
