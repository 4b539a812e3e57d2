/*
 * Writes the left-handed setting into the mirrored flag of each named part that exists and has a
 * UiRect.
 */
#include "menu/settings/hand_mirror.h"

#include "engine/core/entity.h"
#include "engine/ui/ui_rect.h"
#include "menu/settings/settings.h"

namespace game::settings {

void HandMirror::on_start() {
  apply(left_handed(engine()));
}

// The flag is assigned, not toggled, so applying the same setting again changes nothing.
void HandMirror::apply(bool left_handed) {
  for (const engine::Ref<engine::Entity>& p : parts)
    if (engine::Entity* e = p.get())
      if (auto* rect = e->get<engine::UiRect>()) rect->mirrored = left_handed;
}

}  // namespace game::settings
