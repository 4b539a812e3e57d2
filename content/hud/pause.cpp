#include "content/hud/pause.h"

#include "content/hud/hud.h"
#include "content/hud/widgets.h"
#include "engine/ads/ad_stand_in.h"
#include "engine/core/binding.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pause.h"
#include "engine/ui/ui_rect.h"

namespace content::hud {
namespace {

constexpr engine::Color kPauseFill{0.15f, 0.15f, 0.2f, 1};

// Fills `screen` with the pause screen's veil and words, drawn at `order` among its siblings.
engine::Entity& fill_pause_screen(engine::Scene& scene, engine::Entity& screen, int order) {
  screen.get<engine::UiRect>()->order = order;
  screen.add<engine::Image>().color = {0.02f, 0.02f, 0.04f, 0.62f};
  screen.add<engine::PauseScreen>();
  label(scene, screen, "duraklatildi", from(kCentre, {-340, -90}, {340, -10}), "DURAKLATILDI", 72);
  label(scene, screen, "devam", from(kCentre, {-340, 10}, {340, 60}),
        "Devam etmek için dokun / Esc", 28, {0.85f, 0.85f, 0.85f, 1});
  screen.set_active(false);
  return screen;
}

}  // namespace

void add_pause(engine::Scene& scene, engine::Entity& canvas, RunHud& hud) {
  // At the top right, under the wallet and its reward flash: in the right thumb's reach but
  // above where it rests, and out of the steering thumb's half.
  engine::Button& b = button(scene, canvas, "duraklat", from(kTopRight, {-124, 148}, {-24, 248}),
                             "", 24, kPauseFill);
  // The two bars of the pause sign.
  piece(scene, b.entity(), from(kCentre, {-12, -14}, {-4, 14}), kText);
  piece(scene, b.entity(), from(kCentre, {4, -14}, {12, 14}), kText);
  auto& request = b.entity().add<engine::PauseButton>();
  b.on_click = engine::Binding(request, &engine::PauseButton::pause);
  hud.pause = &b;
  // A root of its own, above the canvas and above a rewarded advertisement's stand-in too: a
  // pause while the video plays must show that the game is paused.
  hud.pause_screen = &fill_pause_screen(scene, place(scene.create("duraklatmaekrani"), kFullScreen),
                                        engine::kAdStandInOrder + 1);
}

engine::Entity& add_pause_screen(engine::Scene& scene, engine::Entity& canvas) {
  // Over everything else on the menu's canvas.
  return fill_pause_screen(scene, element(scene, canvas, "duraklatmaekrani", kFullScreen), 20);
}

}  // namespace content::hud
