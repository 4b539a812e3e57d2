// Scene 1, the main menu, laid out by rule. Held sideways: the controls in a column on the left
// (the wallet, room for the weapon preview, the select buttons, play and the resets) and one
// weapon's shop on the right, in the right thumb's reach. Upright: the shop on top and the
// controls under it. Buttons that load another screen stay clear of where the screens that load
// this one put theirs.
#include "content/hud/pause.h"
#include "content/hud/widgets.h"
#include "content/main_menu/previews.h"
#include "content/main_menu/resets.h"
#include "content/main_menu/shops.h"
#include "content/main_menu/widgets.h"
#include "content/scenes/menu_scenes.h"
#include "content/settings/settings_panel_view.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_layout.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/shop_pages.h"

namespace content {
namespace {

using engine::UiBox;
using namespace main_menu;

UiBox of(engine::Entity& canvas, const char* name, engine::Vec2 size, float grow = 0) {
  return UiBox::of(*canvas.find(name), size, grow);
}

void lay_out(engine::Scene& scene, engine::Entity& canvas, game::anamenugelistirmebutonu& shop) {
  auto& layout = canvas.add<engine::UiLayout>();
  UiBox& root = layout.root;
  root.wide = UiBox::Flow::Row;
  root.tall = UiBox::Flow::Column;
  root.reverse_tall = true;  // the shop on top
  root.padding = engine::Insets::all(kMargin);
  root.spacing = kGap;

  UiBox& side = root.add(UiBox::space());
  side.wide = side.tall = UiBox::Flow::Column;
  side.spacing = kGap;
  // The wallet, and the settings beside it.
  UiBox& head = side.add(UiBox::space({0, kButtonHeight}, 0));
  head.wide = head.tall = UiBox::Flow::Row;
  head.spacing = kGap;
  head.add(of(canvas, "top", {0, 84}, 1));
  head.add(of(canvas, "ayarlar", {140, 0}));
  UiBox& preview = side.add(UiBox::space());
  preview.name = "onizleme";
  // A note on the preview, where the previews add one: at the foot of the preview's room.
  if (engine::Entity* note = canvas.find("yalnizcaonizleme")) {
    preview.wide = preview.tall = UiBox::Flow::Column;
    preview.align = 1;
    preview.add(UiBox::of(*note, {340, 32}, 0));
  }
  UiBox& selects = side.add(UiBox::space({0, 0}, 0));
  selects.wide = selects.tall = UiBox::Flow::Grid;
  selects.spacing = kGap;
  for (const char* name :
       {"selecthandgun", "selectshotgun", "selecetuzi", "selectgatling", "selectm4", "selectak"})
    selects.add(of(canvas, name, {kLevelWidth, kButtonHeight}));
  side.add(of(canvas, "playgame", {0, kButtonHeight}));
  UiBox& resets = side.add(UiBox::space({0, kButtonHeight}, 0));
  resets.wide = resets.tall = UiBox::Flow::Row;
  resets.spacing = kGap;
  resets.add(of(canvas, "kayitsilsor", {0, 0}, 1));
  resets.add(of(canvas, "parasilsor", {0, 0}, 1));

  UiBox& pages = root.add(UiBox::space({kPanelWidth, panel_height(5)}, 0));
  pages.name = "sayfalar";
  pages.wide = pages.tall = UiBox::Flow::Pages;
  for (const char* name : {"tabancapanel", "pompalipanel", "uzipanel"})
    pages.add(of(canvas, name, {0, 0}, 1));

  auto& follow = canvas.add<game::ShopPages>();
  follow.layout = layout;
  follow.models = {shop.tabancaa, shop.shotgun, shop.uzi};
  follow.turntable = *scene.find("onizleme");
}

}  // namespace

void build_main_menu_scene(engine::Scene& scene) {
  engine::Entity& canvas = hud::place(scene.create("Canvas"), hud::kFullScreen);
  game::anamenugelistirmebutonu& shop = main_menu::add_shops(scene, canvas);
  main_menu::add_previews(scene, canvas, shop);
  main_menu::add_play_and_resets(scene, canvas, shop);
  // Over the shop, under the pause screen.
  auto& panel = settings::add_settings_panel(scene, canvas, 18);
  settings::add_settings_button(scene, canvas, hud::kFullScreen, panel, main_menu::kSelect);
  lay_out(scene, canvas, shop);
  hud::add_pause_screen(scene, canvas);
}

}  // namespace content
