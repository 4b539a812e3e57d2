#pragma once
// The brain-juice wallet: the amount owned, held in memory while a scene runs and shown on a
// label. The shops charge it and the weapons' head-shot rewards credit it; each of them stores
// the new total under keys::kTotalBeyinSivisi at once, so the store always matches this wallet.
// A reward waits a moment before it is credited; one still on its way when the wallet goes with
// its scene (a restart, the main menu, a quit) is credited then, so leaving never loses it.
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
  // A reward of `amount` is on its way; credit() pays it.
  void owe(std::int32_t amount);
  // Adds `amount` to the amount owned, shows and stores the total; what was owed shrinks by it.
  void credit(std::int32_t amount);
  // Rewards owed and not credited yet.
  std::int32_t owed() const { return owed_; }
  // Credits whatever is still owed.
  void on_destroy() override;

 private:
  std::int32_t owed_ = 0;
};

}  // namespace game
