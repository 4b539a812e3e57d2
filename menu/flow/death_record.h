#pragma once
// The death screen's record line: "YENİ REKOR" when the run's final score beat the record it
// started with (the run stored it as the new record), else the record to beat. It is written
// once the player is dead, so it never shows a record the run has not settled.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Label;
}

namespace game {

class timer;
class karakterözellikleri;

class DeathRecord : public engine::ComponentOf<DeathRecord> {
 public:
  engine::Ref<engine::Label> label;

  void on_start() override;
  void update() override;

 private:
  std::int32_t best_before_ = 0;  // the record as the run began
  engine::Ref<timer> timer_;
  engine::Ref<karakterözellikleri> player_;
};

}  // namespace game
