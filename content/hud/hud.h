#pragma once
// The run's screen: health, running score, high score, brain juice, the damage overlay, the loot
// flashes and the death screen with the final score. Laid out on reference pixels for a phone
// held sideways; the numbers sit where thumbs do not.
namespace engine {
class AnimController;
class Button;
class Entity;
class Label;
class Scene;
}  // namespace engine

namespace game {
class ToplanabilirIcerik;
class canbari;
}  // namespace game

namespace content {

// One weapon's part of the screen, under the canvas (its buttons under the weapon's panel); they
// are named after the operations the player builder binds to them, so scripts press them by name.
struct WeaponHud {
  engine::Entity* crosshair = nullptr;               // `hgcrosshair`, `sgcrosshair`, `uzicrosshair`
  engine::AnimController* crosshair_anim = nullptr;  // trigger "VURAMK" pulses it
  engine::Entity* ammo = nullptr;                    // `hgammo`, `sgammo`, `uziammo`: both labels
  engine::Label* magazine = nullptr;                 // bullets in the magazine
  engine::Label* pocket = nullptr;                   // bullets carried outside it
  engine::Label* reward = nullptr;                   // `brainjuicereward`
  engine::Button* fire = nullptr;    // "tabanca/sıkma", "pompali/atesetme", "uzi/onpointerdown"
  engine::Button* reload = nullptr;  // "tabanca/reload", "pompali/reload", "uzi/reload"
};

struct RunHud {
  engine::Label* health = nullptr;           // `cantext`
  engine::Label* running_score = nullptr;    // `süretext`
  engine::Label* high_score = nullptr;       // `highscoree`
  engine::Label* final_score = nullptr;      // `scorew`, on the death screen
  engine::Entity* damage_overlay = nullptr;  // `damagescreen`: a red vignette round the edges
  engine::Label* max_health = nullptr;       // "/ 100" beside `cantext`
  game::canbari* health_bar = nullptr;       // the bar under the number, on the entity "canbari"
  // `duraklat`: asks the window for the pause Escape gives; the screen shown meanwhile.
  engine::Button* pause = nullptr;
  engine::Entity* pause_screen = nullptr;
  engine::Entity* death_screen = nullptr;  // hidden; carries `olumekrankontroller`
  // On the death screen: restart, main menu (bound there), and the revive with the ad status
  // label, which the player builder hands to the ad manager.
  engine::Button* restart = nullptr;        // `tekrarbaþlat`
  engine::Button* main_menu = nullptr;      // `anamenu`
  engine::Button* revive = nullptr;         // `UserChoseToWatchAd`, left unbound
  engine::Label* ad_status = nullptr;       // `kontrol`
  engine::Entity* armour_effect = nullptr;  // loot flashes, hidden
  engine::Entity* ammo_effect = nullptr;
  engine::Entity* revive_effect = nullptr;
  game::ToplanabilirIcerik* wallet = nullptr;  // on the entity "top"

  WeaponHud handgun, shotgun, uzi;
  engine::Entity* hitmarker = nullptr;  // the shotgun's, hidden
  // The switch buttons share one place; the entities are named after the operations.
  engine::Button* to_shotgun = nullptr;  // `shotgunbutton`, calls `shotgundegistirme`
  engine::Button* to_handgun = nullptr;  // `handgunbutton`, calls `silahdegistirme`
  engine::Button* to_uzi = nullptr;      // `uzibutton`, never shown
};

// Builds the canvas of the run into `scene`.
RunHud add_run_hud(engine::Scene& scene);

}  // namespace content
