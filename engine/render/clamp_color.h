#pragma once
// Colours may be authored above 1 (the shops do); they are clamped only as they are drawn.
#include <algorithm>

#include "engine/math/vec.h"

namespace engine {

// `c` with every component clamped to [0, 1].
inline Color clamp_color(Color c) {
  return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
          std::clamp(c.a, 0.0f, 1.0f)};
}

}  // namespace engine
