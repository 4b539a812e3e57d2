/*
 * Builds the play button, two buttons that ask before a reset, and a dialog for each of those.
 * Nothing is erased here: the asking, confirming and cancel buttons are all bound to one
 * ResetConfirm component on the shop's entity, which is handed the shop and both dialogs. It has
 * to be added before those buttons, since their bindings refer to it.
 */
#include "content/main_menu/resets.h"

#include "content/main_menu/widgets.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/reset_confirm.h"

namespace content::main_menu {
namespace {

using game::ResetConfirm;

// A veil over the whole screen, taking every touch, with a question and two answers.
engine::Entity& dialog(engine::Scene& scene, engine::Entity& canvas, const char* name,
                       const char* question, const char* confirm, const char* confirm_caption,
                       ResetConfirm& resets, void (ResetConfirm::*confirmed)()) {
  engine::Entity& veil = hud::element(scene, canvas, name, hud::kFullScreen);
  veil.add<engine::Image>().color = {0, 0, 0, 0.7f};
  // Dereferenced unchecked: hud::element must have given the veil its UiRect.
  auto& rect = *veil.get<engine::UiRect>();
  rect.blocks_touches = true;
  rect.order = 20;
  // Within 720 reference pixels across, so it fits a phone held either way.
  engine::Entity& box =
      hud::element(scene, veil, "soru", hud::from(hud::kCentre, {-330, -170}, {330, 170}));
  box.add<engine::Image>().color = {0.12f, 0.1f, 0.12f, 0.98f};
  hud::label(scene, box, "sorumetni", {{0, 0}, {1, 0}, {20, 20}, {-20, 180}}, question, 28, kTitle);
  // Measured from the middle of the box's bottom edge: two buttons 292 wide with 16 between them,
  // their tops at 340 - 124 = 216, below the question's end at 180.
  action_button(scene, box, confirm, hud::from({0.5f, 1}, {-300, -124}, {-8, -24}), confirm_caption,
                kDanger, engine::Binding(resets, confirmed), 30);
  action_button(scene, box, "vazgec", hud::from({0.5f, 1}, {8, -124}, {300, -24}), "VAZGEÇ",
                kSelect, engine::Binding(resets, &ResetConfirm::vazgec), 30);
  // Everything in the dialog hangs from the veil, so this one switch hides it all until the dialog
  // is asked for.
  veil.set_active(false);
  return veil;
}

}  // namespace

void add_play_and_resets(engine::Scene& scene, engine::Entity& canvas,
                         game::anamenugelistirmebutonu& shop) {
  // The menu's layout places play and the two resets.
  action_button(scene, canvas, "playgame", hud::kFullScreen, "OYNA", kAction,
                engine::Binding(shop, &game::anamenugelistirmebutonu::playgame), 48);

  auto& resets = shop.entity().add<ResetConfirm>();
  resets.shop = shop;
  action_button(scene, canvas, "kayitsilsor", hud::kFullScreen, "YÜKSELT-\nMELERİ\nSİL", kDanger,
                engine::Binding(resets, &ResetConfirm::kayitsilsor), 19);
  action_button(scene, canvas, "parasilsor", hud::kFullScreen, "BEYİN\nSUYUNU\nSİL", kDanger,
                engine::Binding(resets, &ResetConfirm::parasilsor), 19);

  resets.kayitsilpencere =
      dialog(scene, canvas, "kayitsilpencere",
             "Bütün yükseltmeler ve uzi kilidi silinsin mi?\nBeyin suyu ve rekor kalır.",
             "kayýtsil", "SİL", resets, &ResetConfirm::kayýtsil);
  // Both questions tell the player what is kept, so they must change along with what kayýtsil and
  // parasil clear.
  resets.parasilpencere =
      dialog(scene, canvas, "parasilpencere", "Bütün beyin suyu silinsin mi?\nYükseltmeler kalır.",
             "parasil", "SİL", resets, &ResetConfirm::parasil);
}

}  // namespace content::main_menu
