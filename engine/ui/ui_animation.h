#pragma once
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

// Poses a UI element from the state of the AnimController on its entity: while the controller
// is in a clip's state, the element is scaled about its rectangle's centre and its colours
// (Image, Label) are multiplied by a tint, both eased from `from` to `to` over the state's clip;
// `visible` false hides the element and its children. States without a clip draw as authored.
//
// The easing is linear in the clip's normalized time (a looping state starts over each loop).
// Scale and tint carry over to the children, compounding with their own; hit testing follows
// visibility but not scale, so a pulsing button is pressed where it was laid out. Without a
// controller the element draws as authored.
class UiAnimation : public ComponentOf<UiAnimation> {
 public:
  struct Clip {
    std::string state;
    float scale_from = 1, scale_to = 1;
    Color tint_from{1, 1, 1, 1}, tint_to{1, 1, 1, 1};
    bool visible = true;
  };
  std::vector<Clip> clips;
  // The pose now (from the controller's state and normalized time).
  float scale() const;
  Color tint() const;
  bool visible() const;
};

}  // namespace engine
