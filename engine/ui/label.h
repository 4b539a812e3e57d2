#pragma once
// A text label of the UI canvas.
#include <string>

#include "engine/core/component.h"
#include "engine/math/vec.h"

namespace engine {

class Label : public ComponentOf<Label> {
 public:
  std::string text;
  Color color{1, 1, 1, 1};
  float font_size = 32;  // pixels at the reference resolution
};

}  // namespace engine
