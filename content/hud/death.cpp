#include "content/hud/death.h"

#include "content/hud/hud.h"
#include "content/hud/widgets.h"
#include "engine/core/binding.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_layout.h"
#include "menu/flow/admobmanager.h"
#include "menu/flow/death_record.h"
#include "menu/flow/olumekrankontroller.h"
#include "menu/flow/pause_button_guard.h"

namespace content {
namespace {

using namespace hud;

using engine::UiBox;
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
  out.restart = &solid(button(scene, screen, "tekrarbaþlat", kFullScreen, "TEKRAR", 32, kRestart));
  out.restart->on_click = engine::Binding(flow, &game::olumekrankontroller::tekrarbaþlat);
  out.main_menu = &solid(button(scene, screen, "anamenu", kFullScreen, "ANA MENÜ", 30, kMenu));
  out.main_menu->on_click = engine::Binding(flow, &game::olumekrankontroller::anamenu);

  // The revive, the largest. Until its advertisement has loaded, and once it is spent, it stays
  // in place, dark and unpressable, with the ad manager's caption for that.
  out.revive = &solid(button(scene, screen, "UserChoseToWatchAd", kFullScreen,
                             game::admobmanager::kLoadingCaption, 22, kRevive));
  out.revive->interactable = false;
  out.revive->disabled_color = {0.25f, 0.25f, 0.25f, 0.9f};
  out.ad_status = &label(scene, screen, "kontrol", kFullScreen, "", 24, kCaption);
  engine::Label& record = label(scene, screen, "rekoryazi", kFullScreen, "", 34, kJuice);
  // On the canvas, which is up from the first frame: it notes the record the run starts with.
  (screen.parent() ? *screen.parent() : screen).add<game::DeathRecord>().label = record;

  UiBox& root = screen.add<engine::UiLayout>().root;
  root.wide = UiBox::Flow::Row;
  root.tall = UiBox::Flow::Column;
  root.reverse_tall = true;  // the words on top
  root.padding = engine::Insets::all(12);
  UiBox& buttons = root.add(UiBox::space({224, 0}, 0));
  buttons.tall_size = {0, 116};
  buttons.wide = UiBox::Flow::Row;
  buttons.tall = UiBox::Flow::Column;
  buttons.add(UiBox::of(out.restart->entity(), {0, 100}));
  buttons.add(UiBox::of(out.revive->entity(), {0, 116}, 1.6f));
  buttons.add(UiBox::of(out.main_menu->entity(), {0, 100}));
  UiBox& words = root.add(UiBox::space({0, 0}, 1));
  words.tall_size = {0, 336};
  words.wide = words.tall = UiBox::Flow::Column;
  words.spacing = 16;
  const struct {
    const char* name;
    float height;
  } lines[] = {
      {"olumbaslik", 90}, {"skorbaslik", 36}, {"scorew", 70}, {"rekoryazi", 40}, {"kontrol", 36}};
  for (const auto& l : lines) words.add(UiBox::of(*screen.find(l.name), {640, l.height}, 0));

  // While this screen, or the advertisement it leads to, is up, the pause button steps aside.
  if (out.pause && screen.parent()) {
    auto& guard = screen.parent()->add<game::PauseButtonGuard>();
    guard.duraklat = out.pause->entity();
    guard.ölümekrani = screen;
  }
}

}  // namespace content
