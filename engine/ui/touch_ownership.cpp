/*
 * Each question goes to the scene's UiSystem if there is one; otherwise the answer comes from the
 * raw input or is a constant.
 */
#include "engine/ui/touch_ownership.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

const Touch* first_free_touch(const Scene& scene) {
  if (const UiSystem* ui = scene.system<UiSystem>()) return ui->first_free_touch();
  const std::vector<Touch>& all = scene.engine().input().touches();
  return all.empty() ? nullptr : &all.front();
}

bool pointer_free(const Scene& scene) {
  // Without a UiSystem the pointer counts as free, while touch_blocked answers false.
  const UiSystem* ui = scene.system<UiSystem>();
  return !ui || ui->pointer_free();
}

bool press_free(const Scene& scene) {
  if (const UiSystem* ui = scene.system<UiSystem>()) return ui->press_free();
  // With no UI to claim it, the button's going down is enough.
  return scene.engine().input().mouse_button_went_down();
}

bool touch_blocked(const Scene& scene, int id) {
  const UiSystem* ui = scene.system<UiSystem>();
  return ui && ui->touch_blocked(id);
}

}  // namespace engine
