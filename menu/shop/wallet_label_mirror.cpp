#include "menu/shop/wallet_label_mirror.h"

#include "engine/store/settings_store.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "menu/shop/progress/progress_keys.h"

namespace game {

void WalletLabelMirror::update() {
  // Purchases run in the UI's share of the frame, before the frame ticks.
  const std::string shown = engine::int_text(store().get_int(keys::kTotalBeyinSivisi));
  for (const auto& l : labels)
    if (l) l->text = shown;
}

}  // namespace game
