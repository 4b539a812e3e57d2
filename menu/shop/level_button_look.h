#pragma once
// How a level button tells its states apart: bought (disabled, its image in the shop's bought
// colour), buyable (enabled) and not yet buyable (disabled, its image still in the authored
// colour). The last one alone is dimmed by an overlay, so the bought colours show as the shops set
// them. The button's disabled tint should be white for the same reason.
//
// Apart from those, a buyable level whose price is more than the brain juice stored shows its
// price in another colour: a tap on it buys nothing, and the player sees why. Only the price label
// changes; the button, its image and whether it takes presses stay as the shops leave them.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace engine {
class Label;
}

namespace game {

class LevelButtonLook : public engine::ComponentOf<LevelButtonLook> {
 public:
  engine::Color authored{1, 1, 1, 1};  // the image colour the button was authored with
  engine::Ref<engine::Entity> dim;     // the overlay shown while not yet buyable
  std::int32_t price = 0;              // what the level costs
  engine::Ref<engine::Label> price_label;
  engine::Color price_color{1, 1, 1, 1};           // the price while the stored juice covers it
  engine::Color short_color{0.5f, 0.5f, 0.5f, 1};  // the price while it does not

  void update() override;
  // Whether the button on this entity shows a bought level.
  bool bought() const;
  // Whether the brain juice stored covers the price, as a purchase judges it.
  bool affordable() const;
};

}  // namespace game
