#pragma once
// A UI button: press, release and click (a press and a release on the same button), each
// calling its bound operation. The entity is named after the operation it calls, so scripts and
// tests press buttons by name. Needs a UiRect on the same entity.
#include "engine/core/binding.h"
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class Button : public ComponentOf<Button> {
 public:
  bool interactable = true;
  Binding on_click;
  Binding on_press;
  Binding on_release;
  Color normal_color{1, 1, 1, 0.6f};
  Color pressed_color{0.7f, 0.7f, 0.7f, 0.8f};
  Color disabled_color{0.5f, 0.5f, 0.5f, 0.35f};

  // True while a finger that pressed this button is still down.
  bool pressed() const { return pressing_touch_ >= 0; }

 private:
  friend class UiSystem;
  int pressing_touch_ = -1;
};

}  // namespace engine
