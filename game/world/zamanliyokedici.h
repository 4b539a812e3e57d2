#pragma once
// The timed cleaner: destroys `obje` 80 seconds of game time after its first frame tick.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class zamanlıyokedici : public engine::ComponentOf<zamanlıyokedici> {
 public:
  engine::Ref<engine::Entity> obje;

  zamanlıyokedici() = default;
  // A copy of a ticking cleaner has no countdown yet: the one running belongs to the original.
  zamanlıyokedici(const zamanlıyokedici& o) : ComponentOf(o), obje(o.obje) {}

  void update() override;

 private:
  engine::Routine yoketme();
  engine::RoutineId countdown_ = 0;
};

}  // namespace game
