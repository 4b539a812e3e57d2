#pragma once
// Where a UI element sits on the screen: anchors as fractions of the screen (0,0 top left to
// 1,1 bottom right) plus offsets in reference pixels. The canvas scales reference pixels so that
// the reference height fills the screen's shorter side, which keeps layouts sound from 16:9 to
// 20:9 held sideways, and keeps them on the screen of a window taller than wide.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class UiRect : public ComponentOf<UiRect> {
 public:
  static constexpr float kReferenceHeight = 720;
  // Screen pixels per reference pixel on a screen of `screen` pixels.
  static float unit(Vec2 screen) {
    return (screen.x < screen.y ? screen.x : screen.y) / kReferenceHeight;
  }

  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 offset_min{-50, -50};  // reference pixels from the anchor_min corner
  Vec2 offset_max{50, 50};    // reference pixels from the anchor_max corner
  int order = 0;              // drawing and hit order among siblings: higher is on top
  // A touch that begins inside this element (while it is active) presses nothing drawn beneath
  // it, and belongs to the UI until it lifts. What is drawn above it, its own children included,
  // still takes touches.
  bool blocks_touches = false;
  // Drawn and touched mirrored left to right within the enclosing rectangle (a layout for the
  // other hand); what hangs under it follows it there.
  bool mirrored = false;

  struct Pixels {
    Vec2 min, max;
    bool contains(Vec2 p) const {
      return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
  };
  // This element's rectangle on a screen of `screen` pixels.
  Pixels pixels(Vec2 screen) const;
};

}  // namespace engine
