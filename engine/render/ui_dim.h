#pragma once
// Darkens and fades a UI element and everything under it as drawn, by `amount` (0 as authored,
// 1 fully dimmed). Drawing only: buttons stay where they are and as interactable as they were.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class UiDim : public ComponentOf<UiDim> {
 public:
  float amount = 0;
  // What a full dim leaves of an element's colour and opacity.
  static constexpr float kShade = 0.45f, kOpacity = 0.45f;

  Color tint() const {
    const float a = amount < 0 ? 0 : amount > 1 ? 1 : amount;
    const float shade = 1 - (1 - kShade) * a;
    return {shade, shade, shade, 1 - (1 - kOpacity) * a};
  }
};

}  // namespace engine
