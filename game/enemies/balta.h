#pragma once
// The player's melee weapon: a swing on a fresh press of the primary button, and a trigger
// volume that takes the head of any zombie whose body or head it touches.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class AnimController;
}

namespace game {

class balta : public engine::ComponentOf<balta> {
 public:
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Swings if the primary mouse button went down in this frame; otherwise does nothing.
  void vurma();

 private:
  engine::Ref<engine::AnimController> anim;
};

}  // namespace game
