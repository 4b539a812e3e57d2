/*
 * Asks for a pause through the engine's PauseRequest service, if there is one, and toggles pause
 * screens by switching their entities active or inactive.
 */
#include "engine/ui/pause.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/core/scene.h"

namespace engine {

void PauseButton::pause() {
  if (PauseRequest* request = engine().service<PauseRequest>()) request->ask();
}

bool show_pause_screens(Scene& scene, bool shown) {
  const std::vector<PauseScreen*> screens = scene.all<PauseScreen>();
  for (PauseScreen* s : screens) s->entity().set_active(shown);
  return !screens.empty();
}

}  // namespace engine
