#pragma once
// A door in a wall: when the handgun pushes into its trigger it plays the handgun's bump and
// switches its own collider off, so it reacts at most once.
#include "engine/core/component.h"

namespace game {

class kapi : public engine::ComponentOf<kapi> {
 public:
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
