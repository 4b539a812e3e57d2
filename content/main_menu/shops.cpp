/*
 * Builds the menu's three weapon shops and the wallet display. One root entity carries the wallet,
 * the shop components and, on inactive children, the weapon components the shops write to; each
 * shop gets a panel on the canvas. Static tables pair every upgrade with the shop's methods, and
 * one template turns them into rows of priced buttons, handing the buttons back to the shop.
 * References are wired as the parts come into being, so the list of labels to mirror is made last.
 */
#include "content/main_menu/shops.h"

#include <string>
#include <vector>

#include "content/main_menu/widgets.h"
#include "content/templates/templates.h"
#include "engine/core/engine.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/number_text.h"
#include "engine/ui/ui_rect.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/anamenushotgunupdate.h"
#include "menu/shop/anamenuuziupdate.h"
#include "menu/shop/progress/progress_keys.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "menu/shop/progress/upgrade_prices.h"
#include "menu/shop/wallet_label_mirror.h"

namespace content::main_menu {
namespace {

using game::anamenugelistirmebutonu;
using game::anamenushotgunupdate;
using game::anamenuuziupdate;
using Row = std::vector<engine::Ref<engine::Button>>;

// One row of a shop's panel, as data. The pointers to members let a single add_rows serve three
// shop classes: each names its own field for the finished buttons and its own method for each
// level.
template <class Shop>
struct RowSpec {
  // Only a view: the tables live as long as the program, so the text of the key must too.
  std::string_view key;
  const char* caption;
  Row Shop::*row;
  std::vector<std::pair<const char*, void (Shop::*)()>> operations;  // level 1 first
};

// Makes a row of buttons for each spec. An operation's place in its list settles both its level
// and its price: the fifth, i = 4, becomes level 5 at kUpgradePrices[stat][4]. Putting one in or
// reordering them therefore shifts the levels and prices of those after it.
template <class Shop>
void add_rows(engine::Scene& scene, engine::Entity& panel, Shop& shop,
              const std::vector<RowSpec<Shop>>& rows) {
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const RowSpec<Shop>& spec = rows[r];
    // The prices are found by key, not by the row's place in the panel, so rows can be reordered
    // freely. The result is used as an index unchecked: the key must be one upgrade_index knows,
    // and its price row must be at least as long as the operations.
    const std::size_t stat = game::keys::upgrade_index(spec.key);
    std::vector<LevelButtonSpec> levels;
    for (std::size_t i = 0; i < spec.operations.size(); ++i)
      levels.push_back({spec.operations[i].first, engine::Binding(shop, spec.operations[i].second),
                        static_cast<int>(i) + 1, game::keys::kUpgradePrices[stat][i]});
    // Reads as shop.*(spec.row): the finished buttons go into the field the spec points to,
    // replacing what the shop held there.
    shop.*spec.row = level_row(scene, panel, spec.caption, levels);
  }
}

// The shops' write targets: never active, since their components would reach for the run.
template <class Weapon>
engine::Entity& write_target(engine::Scene& scene, engine::Entity& holder, const char* name) {
  engine::Entity& e = scene.create(name, &holder);
  e.add<Weapon>();
  return e;
}

using H = anamenugelistirmebutonu;
using S = anamenushotgunupdate;
using U = anamenuuziupdate;

// Built on the first call and kept, so the returned reference stays good. The rows differ in
// length: magazine and critical have five levels, range and damage four.
const std::vector<RowSpec<H>>& handgun_rows() {
  static const std::vector<RowSpec<H>> rows{
      {game::keys::kRange,
       "MENZİL",
       &H::rbuttons,
       {{"tabancarangelvl1", &H::tabancarangelvl1},
        {"tabancarangelvl2", &H::tabancarangelvl2},
        {"tabancarangelvl3", &H::tabancarangelvl3},
        {"tabancarangelvl4", &H::tabancarangelvl4}}},
      {game::keys::kMagazine,
       "ŞARJÖR",
       &H::mbuttons,
       {{"tabancamagazinelvl1", &H::tabancamagazinelvl1},
        {"tabancamagazinelvl2", &H::tabancamagazinelvl2},
        {"tabancamagazinelvl3", &H::tabancamagazinelvl3},
        {"tabancamagazinelvl4", &H::tabancamagazinelvl4},
        {"tabancamagazinelvl5", &H::tabancamagazinelvl5}}},
      {game::keys::kDamage,
       "HASAR",
       &H::dbuttons,
       {{"tabancadamagelvl1", &H::tabancadamagelvl1},
        {"tabancadamagelvl2", &H::tabancadamagelvl2},
        {"tabancadamagelvl3", &H::tabancadamagelvl3},
        {"tabancadamagelvl4", &H::tabancadamagelvl4}}},
      {game::keys::kTabancacritical,
       "KRİTİK",
       &H::cbuttons,
       {{"criticallvl1", &H::criticallvl1},
        {"criticallvl2", &H::criticallvl2},
        {"criticallvl3", &H::criticallvl3},
        {"criticallvl4", &H::criticallvl4},
        {"criticallvl5", &H::criticallvl5}}},
  };
  return rows;
}

// No damage row here; the luck row is the one with five levels.
const std::vector<RowSpec<S>>& shotgun_rows() {
  static const std::vector<RowSpec<S>> rows{
      {game::keys::kSrange,
       "MENZİL",
       &S::rbuttons,
       {{"Srangeupdatelvl1", &S::Srangeupdatelvl1},
        {"Srangeupdatelvl2", &S::Srangeupdatelvl2},
        {"Srangeupdatelvl3", &S::Srangeupdatelvl3},
        {"Srangeupdatelvl4", &S::Srangeupdatelvl4}}},
      {game::keys::kSmagazine,
       "ŞARJÖR",
       &S::mbuttons,
       {{"Smagazineupdatelvl1", &S::Smagazineupdatelvl1},
        {"Smagazineupdatelvl2", &S::Smagazineupdatelvl2},
        {"Smagazineupdatelvl3", &S::Smagazineupdatelvl3},
        {"Smagazineupdatelvl4", &S::Smagazineupdatelvl4}}},
      {game::keys::kScritical,
       "KRİTİK",
       &S::cbuttons,
       {{"Scriticalupdatelvl1", &S::Scriticalupdatelvl1},
        {"Scriticalupdatelvl2", &S::Scriticalupdatelvl2},
        {"Scriticalupdatelvl3", &S::Scriticalupdatelvl3},
        {"Scriticalupdatelvl4", &S::Scriticalupdatelvl4}}},
      {game::keys::kShotgunluck,
       "BULMA\nŞANSI",
       &S::lbuttons,
       {{"shotgunlucklvl1", &S::shotgunlucklvl1},
        {"shotgunlucklvl2", &S::shotgunlucklvl2},
        {"shotgunlucklvl3", &S::shotgunlucklvl3},
        {"shotgunlucklvl4", &S::shotgunlucklvl4},
        {"shotgunlucklvl5", &S::shotgunlucklvl5}}},
  };
  return rows;
}

// The number of rows also sets how far down the lock reaches, so a row added here is covered
// without further change.
const std::vector<RowSpec<U>>& uzi_rows() {
  static const std::vector<RowSpec<U>> rows{
      {game::keys::kUrange,
       "MENZİL",
       &U::rbuttons,
       {{"Urangeupdatelvl1", &U::Urangeupdatelvl1},
        {"Urangeupdatelvl2", &U::Urangeupdatelvl2},
        {"Urangeupdatelvl3", &U::Urangeupdatelvl3},
        {"Urangeupdatelvl4", &U::Urangeupdatelvl4}}},
      {game::keys::kUmagazine,
       "ŞARJÖR",
       &U::mbuttons,
       {{"Umagazineupdatelvl1", &U::Umagazineupdatelvl1},
        {"Umagazineupdatelvl2", &U::Umagazineupdatelvl2},
        {"Umagazineupdatelvl3", &U::Umagazineupdatelvl3},
        {"Umagazineupdatelvl4", &U::Umagazineupdatelvl4}}},
      {game::keys::kUdamage,
       "HASAR",
       &U::dbuttons,
       {{"Udamagelvl1", &U::Udamagelvl1},
        {"Udamagelvl2", &U::Udamagelvl2},
        {"Udamagelvl3", &U::Udamagelvl3},
        {"Udamagelvl4", &U::Udamagelvl4}}},
      {game::keys::kUcritical,
       "KRİTİK",
       &U::cbuttons,
       {{"Ucriticalupdatelvl1", &U::Ucriticalupdatelvl1},
        {"Ucriticalupdatelvl2", &U::Ucriticalupdatelvl2},
        {"Ucriticalupdatelvl3", &U::Ucriticalupdatelvl3},
        {"Ucriticalupdatelvl4", &U::Ucriticalupdatelvl4}}},
      {game::keys::kUluck,
       "BULMA\nŞANSI",
       &U::lbuttons,
       {{"Ulucklvl1", &U::Ulucklvl1},
        {"Ulucklvl2", &U::Ulucklvl2},
        {"Ulucklvl3", &U::Ulucklvl3},
        {"Ulucklvl4", &U::Ulucklvl4},
        {"Ulucklvl5", &U::Ulucklvl5}}},
  };
  return rows;
}

// The lock over the uzi's rows: it takes every touch there, and holds the unlock button, which
// goes away with it.
void add_lock(engine::Scene& scene, engine::Entity& panel, U& uzi) {
  // The lock runs from under the header to the height of a panel with all the uzi's rows, five at
  // present, which leaves the title and the amount owned in sight.
  const float bottom = panel_height(static_cast<int>(uzi_rows().size()));
  engine::Entity& kilit =
      hud::element(scene, panel, "kilit", {{0, 0}, {1, 0}, {0, kHeaderHeight}, {0, bottom}});
  kilit.add<engine::Image>().color = {0.03f, 0.03f, 0.05f, 0.9f};
  auto& rect = *kilit.get<engine::UiRect>();
  rect.blocks_touches = true;
  rect.order = 1;
  hud::label(scene, kilit, "kilityazi", {{0, 0}, {1, 0}, {0, 60}, {0, 180}},
             "UZİ KİLİTLİ\nKoşuda uzi bulmak için kilidi aç", 30, kTitle);
  // Shown twice, on the button and in the note, so both take it from here.
  const int price = game::keys::kUziUnlockPrice;
  action_button(scene, kilit, "unluckuzibutton", hud::from({0.5f, 0}, {-180, 220}, {180, 340}),
                "KİLİDİ AÇ  " + engine::int_text(price), kAction,
                engine::Binding(uzi, &U::unluckuzibutton), 30);
  // The note says the player needs more than the price, so it has to agree with the test in
  // unluckuzibutton. The suffix 'den follows how the number is read aloud in Turkish; another
  // price may need a different one.
  hud::label(scene, kilit, "kilitnot", {{0, 0}, {1, 0}, {0, 350}, {0, 400}},
             "(" + engine::int_text(price) + "'den fazla beyin suyu gerekir)", 18, hud::kCaption);
  // Nothing here looks at whether the uzi is already unlocked: the lock is built shown, and the
  // shop is given this reference to it.
  uzi.kilit = kilit;
}

}  // namespace

game::anamenugelistirmebutonu& add_shops(engine::Scene& scene, engine::Entity& canvas) {
  engine::Engine& engine = scene.engine();
  engine::Entity& root = scene.create("anamenu");
  auto& wallet = root.add<game::ToplanabilirIcerik>();
  auto& handgun = root.add<H>();
  auto& shotgun = root.add<S>();
  auto& uzi = root.add<U>();

  engine::Entity& targets = scene.create("yazilanlar", &root);
  // Switched off before any target is made under it. The other way round, the weapon components
  // would be added to active entities.
  targets.set_active(false);
  handgun.tabanca = write_target<game::tabancamk>(scene, targets, "tabanca");
  shotgun.shotgun = write_target<game::pompaliates>(scene, targets, "shotgun");
  uzi.uzi = write_target<game::uzicontroller>(scene, targets, "uzi");
  // The spawner every run's chunks are copied from.
  engine::Entity& chunk = chunk_template(engine);
  // The luck rows concern what a run spawns rather than the weapon itself, so the shotgun and the
  // uzi share this one template; the handgun has no luck row.
  shotgun.luck = chunk;
  uzi.luck = chunk;

  const std::string owned = engine::int_text(engine.store().get_int(game::keys::kTotalBeyinSivisi));
  // One pointer serves all three panels: every shop_panel call overwrites it, so each shop must
  // take its label before the next panel is made.
  engine::Label* label = nullptr;
  engine::Entity& hpanel = shop_panel(scene, canvas, "tabancapanel", "TABANCA", "0", &label);
  handgun.beyinSivisi = *label;
  add_rows(scene, hpanel, handgun, handgun_rows());

  engine::Entity& spanel = shop_panel(scene, canvas, "pompalipanel", "POMPALI", "0", &label);
  shotgun.beyinSivisitxt = *label;
  add_rows(scene, spanel, shotgun, shotgun_rows());

  // The uzi's label is not set on start: it is authored with the amount owned.
  engine::Entity& upanel = shop_panel(scene, canvas, "uzipanel", "UZİ", owned, &label);
  uzi.beyinSivisitxt = *label;
  add_rows(scene, upanel, uzi, uzi_rows());
  // After add_rows for the same panel: the lock's height counts on uzi_rows() being what lies
  // under it.
  add_lock(scene, upanel, uzi);

  // The wallet's own label, placed by the menu's layout.
  engine::Entity& top = hud::element(scene, canvas, "top", hud::kFullScreen);
  top.add<engine::Image>().color = kPanel;
  // The wallet above, the record under it; narrow enough for the column of a 4:3 screen.
  hud::label(scene, top, "beyinbaslik", {{0, 0}, {1, 0.5f}, {10, 4}, {-86, 0}}, "BEYİN SUYU", 20,
             hud::kJuice);
  // The amount takes the 76 pixels between 86 and 10 from the right edge; the caption stops at 86,
  // so the two meet without overlapping.
  wallet.beyinSivisitext = hud::label(
      scene, top, "beyinSivisitext", {{1, 0}, {1, 0.5f}, {-86, 4}, {-10, 0}}, "0", 32, hud::kJuice);
  // The record is read once, while the menu is built, and no reference to the label is kept here.
  hud::label(scene, top, "menurekor", {{0, 0.5f}, {1, 1}, {10, 0}, {-10, -4}},
             "REKOR " + engine::int_text(engine.store().get_int(game::keys::kHighscore)), 22,
             kTitle);

  // Copies the four label references as they stand now, so it must follow the three panels and the
  // wallet's label; any earlier and some would still be unset.
  auto& mirror = root.add<game::WalletLabelMirror>();
  mirror.labels = {wallet.beyinSivisitext, handgun.beyinSivisi, shotgun.beyinSivisitxt,
                   uzi.beyinSivisitxt};
  // The handgun's shop is the one the previews and the resets are attached to.
  return handgun;
}

}  // namespace content::main_menu
