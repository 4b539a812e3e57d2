#include "content/hud/hud.h"

#include <string>

#include "content/hud/death.h"
#include "content/hud/health.h"
#include "content/hud/marks.h"
#include "content/hud/pause.h"
#include "content/hud/weapons.h"
#include "content/hud/widgets.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "menu/settings/hand_mirror.h"
#include "menu/shop/progress/toplanabilir_icerik.h"

namespace content {
namespace {

using namespace hud;

void add_death_screen(engine::Scene& scene, engine::Entity& canvas, RunHud& hud) {
  engine::Entity& screen = element(scene, canvas, "ölümekrani", kFullScreen);
  auto& rect = *screen.get<engine::UiRect>();
  rect.order = 10;
  // Once the run is over, the thumb buttons under the veil take no more presses.
  rect.blocks_touches = true;
  screen.add<engine::Image>().color = {0.05f, 0, 0, 0.78f};
  // The title and the final score; add_death_buttons lays the screen out.
  label(scene, screen, "olumbaslik", kFullScreen, "ÖLDÜN", 72, {0.9f, 0.15f, 0.1f, 1});
  label(scene, screen, "skorbaslik", kFullScreen, "SKOR", 30, kCaption);
  hud.final_score = &label(scene, screen, "scorew", kFullScreen, "0", 64);
  add_death_buttons(scene, screen, hud);
  screen.set_active(false);
  hud.death_screen = &screen;
}

}  // namespace

RunHud add_run_hud(engine::Scene& scene) {
  RunHud hud;
  engine::Entity& canvas = place(scene.create("Canvas"), kFullScreen);

  // Drawn first, so the numbers stay readable through the red.
  hud.damage_overlay = &add_damage_vignette(scene, canvas);
  hud.armour_effect = &add_edge_wash(scene, canvas, "canefekt", {0.2f, 0.9f, 0.3f, 0.55f});
  hud.ammo_effect = &add_edge_wash(scene, canvas, "handgunammoefekt", {0.95f, 0.8f, 0.2f, 0.55f});
  hud.revive_effect = &add_edge_wash(scene, canvas, "canlanmaefekt", {1, 1, 1, 0.5f});

  // Top left: health. Top centre: the running score. Top right: best and brain juice, the pause
  // under them. The three blocks share 720 reference pixels, so they fit side by side on the
  // shorter side of a window taller than wide too.
  add_health(scene, canvas, hud);
  hud.running_score =
      &label(scene, canvas, "süretext", from({0.5f, 0}, {-110, 14}, {110, 84}), "0", 60);
  label(scene, canvas, "rekorbaslik", from(kTopRight, {-244, 14}, {-134, 44}), "REKOR", 24,
        kCaption);
  hud.high_score =
      &label(scene, canvas, "highscoree", from(kTopRight, {-134, 10}, {-24, 48}), "0", 32);
  engine::Entity& top = element(scene, canvas, "top", from(kTopRight, {-244, 52}, {-24, 92}));
  label(scene, top, "beyinbaslik", {{0, 0}, {0, 1}, {0, 0}, {110, 0}}, "BEYİN", 24, kJuice);
  auto& juice =
      label(scene, top, "beyinSivisitext", {{1, 0}, {1, 1}, {-110, 0}, {0, 0}}, "0", 32, kJuice);
  hud.wallet = &top.add<game::ToplanabilirIcerik>();
  hud.wallet->beyinSivisitext = juice;
  hud.wallet->beyinsivisi1kazanildi = add_reward_flash(scene, canvas);

  add_weapon_hud(scene, canvas, hud);

  add_pause(scene, canvas, hud);
  add_death_screen(scene, canvas, hud);

  // A left-handed player has the thumb's buttons, and the ammunition beside them, on the left.
  auto& mirror = canvas.add<game::settings::HandMirror>();
  for (WeaponHud* w : {&hud.handgun, &hud.shotgun, &hud.uzi})
    for (engine::Entity* e : {&w->fire->entity(), &w->reload->entity(), w->ammo})
      mirror.parts.emplace_back(*e);
  for (engine::Button* b : {hud.to_shotgun, hud.to_handgun, hud.to_uzi, hud.pause})
    mirror.parts.emplace_back(b->entity());
  return hud;
}

}  // namespace content
