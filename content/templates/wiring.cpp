#include "content/templates/wiring.h"

#include "engine/core/entity.h"
#include "engine/physics/collider.h"

namespace content {

void ColliderSwitch::open() {
  get<engine::Collider>()->set_enabled(true);
}

void ColliderSwitch::close() {
  get<engine::Collider>()->set_enabled(false);
}

}  // namespace content
