#include "engine/anim/anim_system.h"

#include <memory>

#include "engine/anim/anim_controller.h"
#include "engine/core/engine.h"

namespace engine {

void AnimSystem::install(Engine& engine) {
  engine.add_system_factory([](Scene& s) { return std::make_unique<AnimSystem>(s); });
}

void AnimSystem::animate(float dt) {
  // Events may deactivate other entities or copy templates: activity is checked controller by
  // controller, and copies made here start animating once they have started.
  for (AnimController* c : scene_.all<AnimController>())
    if (c->started() && c->entity().active_in_hierarchy()) c->advance(dt);
}

}  // namespace engine
