// The weapons in the player's hands and the switching between them: `silahlar` on the player
// with every entity it shows and hides, and the fire, reload and switch buttons bound to the
// weapons' operations. Fire buttons shoot as the finger goes down.
#include "content/hud/hud.h"
#include "content/weapons/weapon_parts.h"
#include "content/weapons/weapons.h"
#include "engine/core/entity.h"
#include "engine/ui/button.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/silahlar.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"

namespace content {

namespace {

engine::Entity* entity_of(engine::Button* b) {
  return b ? &b->entity() : nullptr;
}

// The weapon buttons of `hud`, each bound to the operation it is named after.
void bind_buttons(const RunHud& hud, const Weapons& w, game::silahlar& switching) {
  auto& handgun = *w.handgun->get<game::tabancamk>();
  auto& shotgun = *w.shotgun->get<game::pompaliates>();
  auto& uzi = *w.uzi->get<game::uzicontroller>();
  auto bind = [](engine::Button* b, engine::Binding engine::Button::*slot, engine::Binding call) {
    if (b) b->*slot = std::move(call);
  };
  using B = engine::Button;
  bind(hud.handgun.fire, &B::on_press, {handgun, &game::tabancamk::sıkma});
  bind(hud.handgun.reload, &B::on_click, {handgun, &game::tabancamk::reload});
  bind(hud.shotgun.fire, &B::on_press, {shotgun, &game::pompaliates::atesetme});
  bind(hud.shotgun.reload, &B::on_click, {shotgun, &game::pompaliates::reload});
  bind(hud.uzi.fire, &B::on_press, {uzi, &game::uzicontroller::onpointerdown});
  bind(hud.uzi.fire, &B::on_release, {uzi, &game::uzicontroller::onpointerup});
  bind(hud.uzi.reload, &B::on_click, {uzi, &game::uzicontroller::reload});
  bind(hud.to_shotgun, &B::on_click, {switching, &game::silahlar::shotgundegistirme});
  bind(hud.to_handgun, &B::on_click, {switching, &game::silahlar::silahdegistirme});
}

game::silahlar& add_switching(engine::Entity& player, const RunHud& hud, const Weapons& w) {
  auto& s = player.add<game::silahlar>();
  s.handgun = w.handgun;
  s.shotgun = w.shotgun;
  s.uzi = w.uzi;
  // The rack heard a moment after the shotgun comes to hand.
  s.shotgunses = weapon_parts::sound(*w.shotgun, "shotgunses", "pump");
  s.hgcrosshair = hud.handgun.crosshair;
  s.sgcrosshair = hud.shotgun.crosshair;
  s.uzicrosshair = hud.uzi.crosshair;
  s.hgammo = hud.handgun.ammo;
  s.sgammo = hud.shotgun.ammo;
  s.uziammo = hud.uzi.ammo;
  s.handgunshotbutton = entity_of(hud.handgun.fire);
  s.shotgunshotbutton = entity_of(hud.shotgun.fire);
  s.uzishotbutton = entity_of(hud.uzi.fire);
  s.handgunreload = entity_of(hud.handgun.reload);
  s.shotgunreload = entity_of(hud.shotgun.reload);
  s.uzireload = entity_of(hud.uzi.reload);
  s.shotgunbutton = entity_of(hud.to_shotgun);
  s.handgunbutton = entity_of(hud.to_handgun);
  s.uzibutton = entity_of(hud.to_uzi);
  return s;
}

}  // namespace

Weapons add_weapons(engine::Entity& player, engine::Entity& camera, const RunHud& hud) {
  Weapons w;
  w.handgun = &add_handgun(camera, hud);
  w.shotgun = &add_shotgun(camera, hud);
  w.uzi = &add_uzi(camera, hud);
  game::silahlar& switching = add_switching(player, hud, w);
  bind_buttons(hud, w, switching);

  auto& k = *player.get<game::karakterözellikleri>();
  k.ammo = w.handgun;
  k.handgun = w.handgun;
  k.shottgun = w.shotgun;
  return w;
}

}  // namespace content
