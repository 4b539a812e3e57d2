#pragma once
// The trailing cleaner: follows the player and removes, through their roots, the ammunition
// packs, obstacles, zombies and marked entities its trigger volume reaches.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class yokedici31 : public engine::ComponentOf<yokedici31> {
 public:
  engine::Ref<engine::Entity> player;

  void update() override;
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
