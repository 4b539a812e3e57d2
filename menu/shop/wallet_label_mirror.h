#pragma once
// Keeps every wallet label of a screen alike: each shop refreshes only its own label after a
// purchase, so when one of them changes, the others take on its text.
#include <string>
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

 private:
  std::string shown_;  // the text every label showed after the last tick
  bool first_ = true;
};

}  // namespace game
