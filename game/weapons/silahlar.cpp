#include "game/weapons/silahlar.h"

#include "engine/core/entity.h"
#include "game/player/karakterozellikleri.h"

namespace game {

void silahlar::on_start() {
  krakter = get<karakterözellikleri>();
  handgun->set_active(true);
  hgammo->set_active(true);
  uziammo->set_active(false);
  handgunbutton->set_active(false);
  shotgunbutton->set_active(true);
  uzibutton->set_active(false);
  handgunshotbutton->set_active(true);
  shotgunshotbutton->set_active(false);
  uzishotbutton->set_active(false);
  handgunreload->set_active(true);
  shotgunreload->set_active(false);
  uzireload->set_active(false);
}

// A dead player's switch buttons do nothing: the death has hidden the weapons, and no switch
// brings one back into view before the revive, which makes the player alive first.
void silahlar::silahdegistirme() {
  if (krakter->öldümü) return;
  apply(Column::Handgun);
}

// The shotgun wins when both are owned; an uzi pick-up clears the shotgun, so then this leads
// to the uzi until another shotgun is picked up.
void silahlar::shotgundegistirme() {
  if (krakter->öldümü) return;
  if (krakter->pompalivarmi) {
    apply(Column::Shotgun);
    invoke(&silahlar::sgsstart, 0.1f);
    invoke(&silahlar::sgscls, 0);
    return;
  }
  if (krakter->uzivarmi) apply(Column::Uzi);
}

void silahlar::sgsstart() {
  invoke(&silahlar::sgs, 0.3f);
}

void silahlar::sgs() {
  shotgunses->set_active(true);
}

void silahlar::sgscls() {
  shotgunses->set_active(false);
}

// One column of the switching table: the weapon in hand and everything of its screen.
void silahlar::apply(Column c) {
  const bool h = c == Column::Handgun;
  const bool s = c == Column::Shotgun;
  const bool u = c == Column::Uzi;
  handgun->set_active(h);
  shotgun->set_active(s);
  uzi->set_active(u);
  hgammo->set_active(h);
  sgammo->set_active(s);
  uziammo->set_active(u);
  hgcrosshair->set_active(h);
  sgcrosshair->set_active(s);
  uzicrosshair->set_active(u);
  handgunbutton->set_active(!h);
  shotgunbutton->set_active(h);
  uzibutton->set_active(false);
  handgunshotbutton->set_active(h);
  shotgunshotbutton->set_active(s);
  uzishotbutton->set_active(u);
  handgunreload->set_active(h);
  shotgunreload->set_active(s);
  uzireload->set_active(u);
}

}  // namespace game
