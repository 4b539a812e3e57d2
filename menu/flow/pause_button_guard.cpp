/*
 * Polls the death screen and the advertising service every frame and shows or hides the pause
 * button to match.
 */
#include "menu/flow/pause_button_guard.h"

#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"

namespace game {

void PauseButtonGuard::on_start() {
  start_routine(watch());
}

bool PauseButtonGuard::button_wanted() const {
  // The whole hierarchy counts, so a death screen whose parent is inactive does not hide the
  // button.
  if (const engine::Entity* veil = ölümekrani.get(); veil && veil->active_in_hierarchy())
    return false;
  const engine::AdService* ads = engine().service<engine::AdService>();
  return !(ads && ads->showing_any());
}

void PauseButtonGuard::apply() {
  if (engine::Entity* b = duraklat.get()) {
    const bool wanted = button_wanted();
    // set_active is called only when the state differs, not on every frame.
    if (b->active_self() != wanted) b->set_active(wanted);
  }
}

engine::Routine PauseButtonGuard::watch() {
  for (;;) {
    apply();
    co_await engine::next_frame();
  }
}

}  // namespace game
