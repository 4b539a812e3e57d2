#pragma once
// Keeps the run's pause button out of the way while the player cannot want it: hidden, and so
// not pressable, while the death screen or an advertisement is up, and back once both are gone.
// (The window's own pause, Escape, still works meanwhile.)
//
// It looks once a frame after the delayed calls, so the button is gone in the very frame a
// delayed call shows the death screen, before it is drawn or a finger can reach it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class PauseButtonGuard : public engine::ComponentOf<PauseButtonGuard> {
 public:
  engine::Ref<engine::Entity> duraklat;    // the pause button
  engine::Ref<engine::Entity> ölümekrani;  // the death screen

  void on_start() override;
  // Whether the pause button belongs on the screen now.
  bool button_wanted() const;

 private:
  engine::Routine watch();
  void apply();
};

}  // namespace game
