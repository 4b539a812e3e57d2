#pragma once
// A flat-coloured UI rectangle (overlays, crosshairs, panels). Colour components above 1 are
// kept as given and clamped only when drawn.
#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class Image : public ComponentOf<Image> {
 public:
  Color color{1, 1, 1, 1};
};

}  // namespace engine
