/*
 * Holds a hit zone's pose in another entity's frame and switches its collider for timed windows.
 */
#include "content/templates/wiring.h"

#include "engine/core/entity.h"
#include "engine/physics/collider.h"

namespace content {

void KeepInFrame::update() {
  // `frame` must be set before `on_start`, which already calls this.
  entity().set_position(frame->transform_point(offset));
  entity().set_rotation(frame->rotation());
}

void ColliderSwitch::open() {
  get<engine::Collider>()->set_enabled(true);
}

void ColliderSwitch::close() {
  get<engine::Collider>()->set_enabled(false);
}

}  // namespace content
