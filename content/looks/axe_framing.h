#pragma once
// Keeps the axe's head on the screen: the narrower the screen across, the further in from the
// left edge the axe is drawn, up to kShift (axe-local) on a screen held upright. Only the
// drawing moves; the hand, and the reach of a swing, stay where they are.
#include "engine/core/component.h"

namespace content::looks {

class AxeFraming : public engine::ComponentOf<AxeFraming> {
 public:
  // The float of the axe's controller that scales the shift (0 on 16:9 or wider, 1 upright).
  static constexpr const char* kNarrow = "darekran";
  static constexpr float kShift = 0.36f;
  void update() override;
};

}  // namespace content::looks
