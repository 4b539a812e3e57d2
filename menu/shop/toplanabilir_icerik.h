#pragma once
// The brain-juice wallet: the amount owned, held in memory while a scene runs and shown on a
// label. The shops charge it and the weapons' head-shot rewards credit it; each of them stores
// the new total under keys::kTotalBeyinSivisi at once, so the store always matches this wallet.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class ToplanabilirIcerik : public engine::ComponentOf<ToplanabilirIcerik> {
 public:
  std::int32_t beyinSivisi = 0;
  engine::Ref<engine::Label> beyinSivisitext;
  // The reward display: its animation controller (or its nearest ancestor's) gets "headshot".
  engine::Ref<engine::Entity> beyinsivisi1kazanildi;

  // Loads the amount owned and shows it.
  void on_start() override;
};

}  // namespace game
