// Scene 1, the main menu: the shops in two columns at the screen's sides, the wallet and the
// weapon preview in the middle, play and the resets under the uzi's shop.
#include "content/hud_pause.h"
#include "content/hud_widgets.h"
#include "content/main_menu_previews.h"
#include "content/main_menu_resets.h"
#include "content/main_menu_shops.h"
#include "content/menu_scenes.h"
#include "engine/core/scene.h"

namespace content {

void build_main_menu_scene(engine::Scene& scene) {
  engine::Entity& canvas = hud::place(scene.create("Canvas"), hud::kFullScreen);
  game::anamenugelistirmebutonu& shop = main_menu::add_shops(scene, canvas);
  main_menu::add_previews(scene, canvas, shop);
  main_menu::add_play_and_resets(scene, canvas, shop);
  hud::add_pause_screen(scene, canvas);
}

}  // namespace content
