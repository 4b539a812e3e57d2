#include "menu/shop/wallet_label_mirror.h"

#include "engine/ui/label.h"

namespace game {

void WalletLabelMirror::update() {
  // Purchases run before the frame ticks, so a label set this frame is copied this frame.
  for (const auto& l : labels) {
    if (l && (first_ || l->text != shown_)) {
      shown_ = l->text;
      break;
    }
  }
  first_ = false;
  for (const auto& l : labels)
    if (l) l->text = shown_;
}

}  // namespace game
