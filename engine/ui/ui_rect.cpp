#include "engine/ui/ui_rect.h"

#include "engine/core/entity.h"
#include "engine/ui/ui_layout.h"

namespace engine {

UiRect::Pixels UiRect::pixels(Vec2 screen) const {
  // Anchors are fractions of the enclosing rectangle: the nearest ancestor's UiRect, else the
  // whole screen. Offsets scale with the shorter side only, so a wide phone gets more room at
  // the sides instead of bigger buttons.
  Pixels outer{{0, 0}, screen};
  if (Entity* up = entity().parent()) {
    if (const UiRect* parent = up->get_in_parent<UiRect>()) outer = parent->pixels(screen);
    // A layout on the parent puts the elements it names where its rules say, whatever their
    // own anchors.
    Pixels placed;
    if (const UiLayout* layout = up->get<UiLayout>();
        layout && layout->place(entity(), outer, screen, &placed))
      return placed;
  }
  const float scale = unit(screen);
  const Vec2 size = outer.max - outer.min;
  auto corner = [&](Vec2 anchor, Vec2 offset) {
    return Vec2{outer.min.x + anchor.x * size.x + offset.x * scale,
                outer.min.y + anchor.y * size.y + offset.y * scale};
  };
  const Pixels own{corner(anchor_min, offset_min), corner(anchor_max, offset_max)};
  if (!mirrored) return own;
  const float sum = outer.min.x + outer.max.x;
  return {{sum - own.max.x, own.min.y}, {sum - own.min.x, own.max.y}};
}

}  // namespace engine
