#pragma once
// The thumb buttons' side: for a left-handed player the parts it names (the fire, reload and
// switch buttons, the pause button) are mirrored to the other side of the screen, and back for a
// right-handed one. Set as the scene starts and again at once whenever the setting changes.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game::settings {

class HandMirror : public engine::ComponentOf<HandMirror> {
 public:
  std::vector<engine::Ref<engine::Entity>> parts;

  void on_start() override;
  void apply(bool left_handed);
};

}  // namespace game::settings
