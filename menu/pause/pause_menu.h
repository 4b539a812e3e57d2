#pragma once
// The run's pause screen's way back to the main menu: it asks first, since the run is lost.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class PauseMenu : public engine::ComponentOf<PauseMenu> {
 public:
  engine::Ref<engine::Entity> soru;  // the question, hidden until asked

  void duraklatanamenu();  // asks
  void anamenuonay();      // leaves the run for the main menu
  void anamenuvazgec();    // stays paused
};

}  // namespace game
