#include "game/world/zamanliyokedici.h"

#include "engine/core/entity.h"
#include "game/tuning/tuning.h"

namespace game {

void zamanlıyokedici::update() {
  // Deactivating the entity abandons a running countdown; the next tick starts a fresh one.
  if (!routine_running(countdown_) && obje) countdown_ = start_routine(yoketme());
}

engine::Routine zamanlıyokedici::yoketme() {
  co_await engine::wait_seconds(tuning::get("zamanliyokedici.seconds"));
  if (engine::Entity* target = obje.get()) destroy(*target);
}

}  // namespace game
