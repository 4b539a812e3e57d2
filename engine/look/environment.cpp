/*
 * Searches environments in the order scene.all() gives them; deactivating the first one's entity
 * lets the next take over.
 */
#include "engine/look/environment.h"

#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace engine {

const Environment* Environment::find(const Scene& scene) {
  for (Environment* env : scene.all<Environment>())
    if (env->entity().active_in_hierarchy()) return env;
  return nullptr;
}

}  // namespace engine
