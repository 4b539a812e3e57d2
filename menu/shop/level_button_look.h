#pragma once
// How a level button tells its three states apart: bought (disabled, its image in the shop's
// bought colour), buyable (enabled) and not yet buyable (disabled, its image still in the
// authored colour). The last one alone is dimmed by an overlay, so the bought colours show as
// the shops set them. The button's disabled tint should be white for the same reason.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace game {

class LevelButtonLook : public engine::ComponentOf<LevelButtonLook> {
 public:
  engine::Color authored{1, 1, 1, 1};  // the image colour the button was authored with
  engine::Ref<engine::Entity> dim;     // the overlay shown while not yet buyable

  void update() override;
  // Whether the button on this entity shows a bought level.
  bool bought() const;
};

}  // namespace game
