#pragma once
// An entity's local-to-world transform as a matrix, scale included, for drawing.
#include "engine/look/mat4.h"

namespace engine {

class Entity;

// The product of the translate-rotate-scale of `e` and all its ancestors.
Mat4 world_matrix(const Entity& e);

}  // namespace engine
