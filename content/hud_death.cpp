#include "content/hud_death.h"

#include "content/hud.h"
#include "content/hud_widgets.h"
#include "engine/core/binding.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "menu/flow/admobmanager.h"
#include "menu/flow/olumekrankontroller.h"
#include "menu/flow/pause_button_guard.h"

namespace content {
namespace {

using namespace hud;

constexpr engine::Vec2 kRow{0.5f, 0};  // the buttons' row hangs from the top centre
constexpr engine::Color kRestart{0.9f, 0.75f, 0.25f, 1};
constexpr engine::Color kMenu{0.6f, 0.6f, 0.7f, 1};
constexpr engine::Color kRevive{0.3f, 0.85f, 0.4f, 1};

// Opaque, unlike the thumb buttons: nothing of the run shows through them.
engine::Button& solid(engine::Button& b) {
  b.normal_color = {1, 1, 1, 1};
  b.pressed_color = {0.7f, 0.7f, 0.7f, 1};
  return b;
}

}  // namespace

void add_death_buttons(engine::Scene& scene, engine::Entity& screen, RunHud& out) {
  auto& flow = screen.add<game::olumekrankontroller>();
  out.restart = &solid(button(scene, screen, "tekrarbaþlat", from(kRow, {-340, 340}, {-160, 436}),
                              "TEKRAR", 32, kRestart));
  out.restart->on_click = engine::Binding(flow, &game::olumekrankontroller::tekrarbaþlat);
  out.main_menu = &solid(
      button(scene, screen, "anamenu", from(kRow, {160, 340}, {340, 436}), "ANA MENÜ", 30, kMenu));
  out.main_menu->on_click = engine::Binding(flow, &game::olumekrankontroller::anamenu);

  // The revive in the middle, the largest. Until its advertisement has loaded, and once it is
  // spent, it stays in place, dark and unpressable, with the ad manager's caption for that.
  out.revive =
      &solid(button(scene, screen, "UserChoseToWatchAd", from(kRow, {-150, 330}, {150, 446}),
                    game::admobmanager::kLoadingCaption, 28, kRevive));
  out.revive->interactable = false;
  out.revive->disabled_color = {0.25f, 0.25f, 0.25f, 0.9f};
  out.ad_status =
      &label(scene, screen, "kontrol", from(kRow, {-340, 456}, {340, 492}), "", 24, kCaption);

  // While this screen, or the advertisement it leads to, is up, the pause button steps aside.
  if (out.pause && screen.parent()) {
    auto& guard = screen.parent()->add<game::PauseButtonGuard>();
    guard.duraklat = out.pause->entity();
    guard.ölümekrani = screen;
  }
}

}  // namespace content
