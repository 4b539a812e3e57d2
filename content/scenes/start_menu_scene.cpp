#include "content/hud/pause.h"
#include "content/hud/widgets.h"
#include "content/scenes/menu_scenes.h"
#include "content/scenes/start_menu_view.h"
#include "content/settings/settings_panel_view.h"
#include "engine/core/binding.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_layout.h"
#include "menu/flow/menucontrolller.h"

namespace content {
namespace {

using namespace hud;

// Over the road's picture: dark enough for the title to stand out, light enough to see the road.
constexpr engine::Color kBackground{0.03f, 0.03f, 0.03f, 0.55f};
constexpr engine::Color kTitle{0.85f, 0.2f, 0.12f, 1};
constexpr engine::Color kPlay{0.25f, 0.75f, 0.3f, 1};
constexpr engine::Color kQuit{0.55f, 0.55f, 0.6f, 1};

}  // namespace

// The road behind a veil. Held sideways: the title on the right, play and quit in a column at the
// left, where the main menu it opens has no purchases; upright: the title above, play and quit side
// by side low on the screen, under where the main menu's shop ends.
void build_start_menu_scene(engine::Scene& scene) {
  add_start_menu_view(scene);
  engine::Entity& canvas = place(scene.create("Canvas"), kFullScreen);
  canvas.add<engine::Image>().color = kBackground;
  auto& menu = canvas.add<game::menucontrolller>();

  engine::Label& title = label(scene, canvas, "baslik", kFullScreen, "ZOMBIE RUN", 112, kTitle);
  engine::Label& subtitle =
      label(scene, canvas, "altbaslik", kFullScreen, "Koş, nişan al, hayatta kal", 30, kCaption);
  engine::Button& play = button(scene, canvas, "play", kFullScreen, "OYNA", 56, kPlay);
  play.on_click = engine::Binding(menu, &game::menucontrolller::play);
  play.normal_color = {1, 1, 1, 0.92f};  // firm over the picture
  engine::Button& quit = button(scene, canvas, "quit", kFullScreen, "ÇIKIŞ", 36, kQuit);
  quit.on_click = engine::Binding(menu, &game::menucontrolller::quit);
  quit.normal_color = {1, 1, 1, 0.92f};

  using engine::UiBox;
  UiBox& root = canvas.add<engine::UiLayout>().root;
  root.wide = UiBox::Flow::Row;
  root.tall = UiBox::Flow::Column;
  root.reverse_tall = true;
  root.padding = engine::Insets::all(12);
  root.spacing = 16;
  UiBox& buttons = root.add(UiBox::space({224, 0}, 0));
  buttons.tall_size = {0, 120};
  buttons.wide = UiBox::Flow::Row;
  buttons.tall = UiBox::Flow::Column;
  buttons.spacing = 40;  // quit well apart from play
  buttons.add(UiBox::of(play.entity(), {0, 120}, 1.4f));
  buttons.add(UiBox::of(quit.entity(), {0, 100}, 1));
  // Within 720 reference pixels across, so the title fits a phone held either way.
  UiBox& words = root.add(UiBox::space());
  words.wide = words.tall = UiBox::Flow::Column;
  words.spacing = 4;
  words.add(UiBox::of(title.entity(), {700, 160}, 0));
  words.add(UiBox::of(subtitle.entity(), {700, 40}, 0));
  // In the top corner, away from play and quit; the panel opens over everything but the pause.
  auto& panel = settings::add_settings_panel(scene, canvas, 18);
  settings::add_settings_button(scene, canvas, from(kTopRight, {-224, 24}, {-24, 124}), panel,
                                kQuit);
  hud::add_pause_screen(scene, canvas);
}

}  // namespace content
