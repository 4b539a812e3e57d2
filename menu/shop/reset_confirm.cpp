/*
 * Each call leaves at most one dialog open, and a confirmed reset runs through the shop before the
 * menu scene loads.
 */
#include "menu/shop/reset_confirm.h"

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "menu/flow/scene_indices.h"
#include "menu/shop/anamenugelistirmebutonu.h"

namespace game {

void ResetConfirm::kayitsilsor() {
  kayitsilpencere->set_active(true);
  parasilpencere->set_active(false);
}

void ResetConfirm::parasilsor() {
  parasilpencere->set_active(true);
  kayitsilpencere->set_active(false);
}

// Closes both without asking which is open, so the confirmations can share it.
void ResetConfirm::vazgec() {
  kayitsilpencere->set_active(false);
  parasilpencere->set_active(false);
}

void ResetConfirm::kayýtsil() {
  shop->kayýtsil();
  vazgec();
  engine().scenes().load(scenes::kMainMenu);
}

void ResetConfirm::parasil() {
  shop->parasil();
  vazgec();
  engine().scenes().load(scenes::kMainMenu);
}

}  // namespace game
