#include "content/hud/weapons.h"

#include "content/hud/hud.h"
#include "content/hud/marks.h"
#include "content/hud/widgets.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menu/shop/progress/toplanabilir_icerik.h"

namespace content::hud {
namespace {

constexpr engine::Color kFire{0.9f, 0.2f, 0.15f, 1};
constexpr engine::Color kReload{0.95f, 0.7f, 0.15f, 1};
constexpr engine::Color kSwitch{0.25f, 0.55f, 0.95f, 1};

// The right thumb's corner, on reference pixels from the bottom right: the big fire button in
// the corner, reload to its left, the weapon switch above it, the ammunition left of reload.
// Everything stays right of the middle even on a 16:9 screen.
constexpr Box kFireBox = from(kBottomRight, {-250, -250}, {-40, -40});
constexpr Box kReloadBox = from(kBottomRight, {-410, -150}, {-270, -40});
constexpr Box kSwitchBox = from(kBottomRight, {-220, -380}, {-70, -280});
constexpr Box kAmmoBox = from(kBottomRight, {-640, -150}, {-430, -40});

struct Weapon {
  const char* crosshair;
  Reticle reticle;
  const char* ammo;
  const char* panel;  // the always-active parent of the weapon's buttons
  const char* fire;   // named after the operation the fire button calls
};

// The display: the latest reward on a small top row, then magazine "/" pocket. Each number
// label holds only the number its weapon writes.
void add_ammo(engine::Scene& scene, engine::Entity& canvas, const char* name, WeaponHud& out) {
  engine::Entity& ammo = element(scene, canvas, name, kAmmoBox);
  ammo.add<engine::Image>().color = kBacking;
  label(scene, ammo, "odulbaslik", from(kTopLeft, {10, 4}, {130, 32}), "SON ÖDÜL", 20, kJuice);
  out.reward = &label(scene, ammo, "brainjuicereward", from(kTopRight, {-76, 2}, {-10, 34}), "0",
                      26, kJuice);
  // Right-aligned against the separator, so "8" and "30" both end at the same place.
  out.magazine = &label(scene, ammo, "mermi", from(kTopRight, {-200, 34}, {-100, 104}), "0", 60);
  // Centred between the two numbers (a box anchored at the middle centres its text).
  label(scene, ammo, "ayrac", from({0.5f, 0}, {9, 46}, {29, 100}), "/", 36, kCaption);
  out.pocket = &label(scene, ammo, "cep", from(kTopLeft, {138, 46}, {204, 100}), "0", 36);
  out.ammo = &ammo;
}

WeaponHud add_weapon(engine::Scene& scene, engine::Entity& canvas, const Weapon& w) {
  WeaponHud out;
  const Crosshair c = add_crosshair(scene, canvas, w.crosshair, w.reticle);
  out.crosshair = c.entity;
  out.crosshair_anim = c.anim;
  add_ammo(scene, canvas, w.ammo, out);
  engine::Entity& panel = element(scene, canvas, w.panel, kFullScreen);
  out.fire = &button(scene, panel, w.fire, kFireBox, "ATEŞ", 44, kFire);
  out.reload = &button(scene, panel, "reload", kReloadBox, "DOLDUR", 26, kReload);
  return out;
}

void show(WeaponHud& w, bool in_hand) {
  for (engine::Entity* e : {w.crosshair, w.ammo, &w.fire->entity(), &w.reload->entity()})
    e->set_active(in_hand);
}

}  // namespace

void add_weapon_hud(engine::Scene& scene, engine::Entity& canvas, RunHud& out) {
  out.handgun =
      add_weapon(scene, canvas, {"hgcrosshair", Reticle::Cross, "hgammo", "tabanca", "sıkma"});
  out.shotgun =
      add_weapon(scene, canvas, {"sgcrosshair", Reticle::Ring, "sgammo", "pompali", "atesetme"});
  out.uzi = add_weapon(scene, canvas,
                       {"uzicrosshair", Reticle::DotCross, "uziammo", "uzi", "onpointerdown"});
  show(out.shotgun, false);
  show(out.uzi, false);

  // One place for the switch: the handgun's button shows while another weapon is in hand, the
  // other one while the handgun is.
  out.to_shotgun = &button(scene, canvas, "shotgundegistirme", kSwitchBox, "SİLAH", 28, kSwitch);
  out.to_handgun = &button(scene, canvas, "silahdegistirme", kSwitchBox, "TABANCA", 26, kSwitch);
  out.to_uzi = &button(scene, canvas, "uzibutton", kSwitchBox, "UZİ", 28, kSwitch);
  out.to_handgun->entity().set_active(false);
  out.to_uzi->entity().set_active(false);

  out.hitmarker = &add_hitmarker(scene, canvas);
  if (out.wallet && out.wallet->beyinsivisi1kazanildi)
    add_hit_marks(scene, canvas, *out.wallet->beyinsivisi1kazanildi->get<engine::AnimController>());
}

}  // namespace content::hud
