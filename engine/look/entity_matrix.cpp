/*
 * Multiplies local matrices up the parent chain, root leftmost, so each entity's transform applies
 * inside its parent's.
 */
#include "engine/look/entity_matrix.h"

#include "engine/core/entity.h"

namespace engine {

Mat4 world_matrix(const Entity& e) {
  Mat4 local = Mat4::trs(e.local_position(), e.local_rotation(), e.local_scale());
  return e.parent() ? world_matrix(*e.parent()) * local : local;
}

}  // namespace engine
