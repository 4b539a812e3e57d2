#pragma once
// Keeps every wallet label of a screen on the brain juice stored: each shop refreshes only its own
// label after a purchase, and two purchases in one frame, or one in the screen's first frame,
// would leave the labels disagreeing. At every frame tick each label shows the stored total, so
// the labels read what a purchase is judged on by the end of the frame.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class WalletLabelMirror : public engine::ComponentOf<WalletLabelMirror> {
 public:
  std::vector<engine::Ref<engine::Label>> labels;

  void update() override;
};

}  // namespace game
