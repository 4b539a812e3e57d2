#include "content/hud_pause.h"
#include "content/hud_widgets.h"
#include "content/menu_scenes.h"
#include "engine/core/binding.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/flow/menucontrolller.h"

namespace content {
namespace {

using namespace hud;

constexpr engine::Color kBackground{0.06f, 0.07f, 0.06f, 1};
constexpr engine::Color kTitle{0.85f, 0.2f, 0.12f, 1};
constexpr engine::Color kPlay{0.25f, 0.75f, 0.3f, 1};
constexpr engine::Color kQuit{0.55f, 0.55f, 0.6f, 1};

}  // namespace

// A phone held sideways: the title above, one large play button in the middle where either
// thumb reaches it, and quit smaller and well apart below it.
void build_start_menu_scene(engine::Scene& scene) {
  engine::Entity& canvas = place(scene.create("Canvas"), kFullScreen);
  canvas.add<engine::Image>().color = kBackground;
  auto& menu = canvas.add<game::menucontrolller>();

  // Within 720 reference pixels across, so the title fits a phone held either way.
  label(scene, canvas, "baslik", from({0.5f, 0.26f}, {-350, -80}, {350, 80}), "ZOMBIE RUN", 112,
        kTitle);
  label(scene, canvas, "altbaslik", from({0.5f, 0.26f}, {-350, 84}, {350, 124}),
        "Koş, nişan al, hayatta kal", 30, kCaption);
  button(scene, canvas, "play", from({0.5f, 0.6f}, {-210, -60}, {210, 60}), "OYNA", 56, kPlay)
      .on_click = engine::Binding(menu, &game::menucontrolller::play);
  button(scene, canvas, "quit", from({0.5f, 0.84f}, {-150, -44}, {150, 44}), "ÇIKIŞ", 36, kQuit)
      .on_click = engine::Binding(menu, &game::menucontrolller::quit);
  hud::add_pause_screen(scene, canvas);
}

}  // namespace content
