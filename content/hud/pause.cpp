#include "content/hud/pause.h"

#include "content/hud/hud.h"
#include "content/hud/widgets.h"
#include "content/settings/settings_panel_view.h"
#include "engine/ads/ad_stand_in.h"
#include "engine/core/binding.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pause.h"
#include "engine/ui/ui_rect.h"
#include "menu/pause/pause_menu.h"
#include "menu/settings/settings_panel.h"

namespace content::hud {
namespace {

constexpr engine::Color kPauseFill{0.15f, 0.15f, 0.2f, 1};
constexpr engine::Color kResume{0.2f, 0.62f, 0.3f, 1};
constexpr engine::Color kChoice{0.3f, 0.36f, 0.46f, 1};
constexpr engine::Color kLeave{0.62f, 0.2f, 0.16f, 1};
// The 3-2-1 before the run moves again, so the thumbs are back in place.
constexpr float kResumeCountdown = 3;

// Fills `screen` with the pause screen's veil and its title at `title`, drawn at `order` among its
// siblings.
engine::PauseScreen& fill_pause_screen(engine::Scene& scene, engine::Entity& screen, int order,
                                       const Box& title) {
  screen.get<engine::UiRect>()->order = order;
  screen.add<engine::Image>().color = {0.02f, 0.02f, 0.04f, 0.62f};
  label(scene, screen, "duraklatildi", title, "DURAKLATILDI", 72);
  screen.set_active(false);
  return screen.add<engine::PauseScreen>();
}

engine::Button& firm(engine::Button& b) {
  b.normal_color = {1, 1, 1, 0.95f};
  return b;
}

// The question before the run is given up, over the pause screen's buttons.
engine::Entity& add_leave_question(engine::Scene& scene, engine::Entity& controls,
                                   game::PauseMenu& menu) {
  engine::Entity& veil = element(scene, controls, "anamenusoru", kFullScreen);
  veil.add<engine::Image>().color = {0, 0, 0, 0.7f};
  auto& rect = *veil.get<engine::UiRect>();
  rect.blocks_touches = true;
  rect.order = 5;
  // Within 720 reference pixels across, so it fits a phone held either way.
  engine::Entity& box = element(scene, veil, "soru", from(kCentre, {-330, -150}, {330, 150}));
  box.add<engine::Image>().color = {0.12f, 0.1f, 0.12f, 0.98f};
  label(scene, box, "sorumetni", {{0, 0}, {1, 0}, {20, 20}, {-20, 150}},
        "Ana menüye dönülsün mü?\nBu koşu kaybolur.", 30);
  firm(button(scene, box, "anamenuonay", from({0.5f, 1}, {-300, -124}, {-8, -24}), "DÖN", 30,
              kLeave))
      .on_click = engine::Binding(menu, &game::PauseMenu::anamenuonay);
  firm(button(scene, box, "anamenuvazgec", from({0.5f, 1}, {8, -124}, {300, -24}), "VAZGEÇ", 30,
              kChoice))
      .on_click = engine::Binding(menu, &game::PauseMenu::anamenuvazgec);
  veil.set_active(false);
  return veil;
}

// The run's pause screen: resume (after a countdown), the settings, and the main menu (asked
// first), with the settings panel over them.
void add_run_pause_controls(engine::Scene& scene, engine::Entity& screen,
                            engine::PauseScreen& pause) {
  pause.own_buttons = true;
  pause.countdown = kResumeCountdown;
  engine::Label& count =
      label(scene, screen, "gerisayim", from(kCentre, {-200, -120}, {200, 120}), "3", 200);
  count.entity().set_active(false);
  pause.countdown_label = count;

  engine::Entity& controls = element(scene, screen, "duraklatmadugmeleri", kFullScreen);
  pause.controls = controls;
  auto& resume = controls.add<engine::ResumeButton>();
  auto& menu = controls.add<game::PauseMenu>();
  firm(button(scene, controls, "devam", from(kCentre, {-170, -180}, {170, -80}), "DEVAM", 40,
              kResume))
      .on_click = engine::Binding(resume, &engine::ResumeButton::resume);
  auto& panel = settings::add_settings_panel(scene, controls, 10);
  // Its type as the menu button's below it: the three read as one column.
  settings::add_settings_button(scene, controls, from(kCentre, {-170, -56}, {170, 44}), panel,
                                kChoice, 32);
  firm(button(scene, controls, "duraklatanamenu", from(kCentre, {-170, 68}, {170, 168}), "ANA MENÜ",
              32, kChoice))
      .on_click = engine::Binding(menu, &game::PauseMenu::duraklatanamenu);
  menu.soru = add_leave_question(scene, controls, menu);
  pause.opened = {engine::Ref<engine::Entity>(panel.entity()), menu.soru};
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
  engine::Entity& screen = place(scene.create("duraklatmaekrani"), kFullScreen);
  // The title above the buttons.
  engine::PauseScreen& pause = fill_pause_screen(scene, screen, engine::kAdStandInOrder + 1,
                                                 from(kCentre, {-340, -272}, {340, -196}));
  // Nothing under it takes a touch while it is up: the run stands.
  screen.get<engine::UiRect>()->blocks_touches = true;
  add_run_pause_controls(scene, screen, pause);
  hud.pause_screen = &screen;
}

engine::Entity& add_pause_screen(engine::Scene& scene, engine::Entity& canvas) {
  // Over everything else on the menu's canvas; a tap resumes.
  engine::Entity& screen = element(scene, canvas, "duraklatmaekrani", kFullScreen);
  fill_pause_screen(scene, screen, 20, from(kCentre, {-340, -90}, {340, -10}));
  label(scene, screen, "devam", from(kCentre, {-340, 10}, {340, 60}),
        "Devam etmek için dokun / Esc", 28, {0.85f, 0.85f, 0.85f, 1});
  return screen;
}

}  // namespace content::hud
