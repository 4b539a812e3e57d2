// The main menu as authored: the chance a shop holds reaches every later run, the lock over the
// uzi's rows, the resets behind their dialogs, the wallet labels after a purchase, the looks of
// the three level states, and a layout that fits phones from 16:9 to 20:9.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/content.h"
#include "content/templates/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/button_names.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/weapons/tabancamk.h"
#include "game/world/spawner_baba.h"
#include "menu/shop/anamenugelistirmebutonu.h"
#include "menu/shop/anamenuuziupdate.h"
#include "menu/shop/level_button_look.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

struct MainMenu : testing::Test {
  RunWorld w;
  void load() {
    ASSERT_TRUE(w.engine.load_scene(1));
    w.step();
  }
  engine::UiSystem& ui() { return *w.scene().system<engine::UiSystem>(); }
  engine::Button& button(const std::string& name) {
    std::string error;
    engine::Button* b = ui().resolve(name, &error);
    EXPECT_NE(b, nullptr) << error;
    return *b;
  }
  void click(const std::string& name) {
    const engine::UiResult r = ui().click(name);
    ASSERT_TRUE(r) << r.error;
    w.step();
  }
  // A finger's tap on the middle of the button named, once the screen takes fingers.
  void tap(const std::string& name) {
    while (!ui().settled()) w.step();
    const engine::Vec2 at = middle(name);
    w.engine.input().touch_down(0, at);
    w.step();
    w.engine.input().touch_up(0, at);
    w.step();
  }
  game::anamenugelistirmebutonu& shop() {
    return *w.scene().all<game::anamenugelistirmebutonu>().front();
  }
  // The middle of the button named, in pixels.
  engine::Vec2 middle(const std::string& name) {
    const engine::UiRect::Pixels px =
        button(name).get<engine::UiRect>()->pixels(w.engine.screen_size());
    return (px.min + px.max) * 0.5f;
  }
  // Every wallet label on the screen: the wallet's own and the three shops'.
  void expect_wallet_labels(const std::string& shown) {
    for (const char* label :
         {"Canvas/top/beyinSivisitext", "Canvas/tabancapanel/tabancapanelbeyin",
          "Canvas/pompalipanel/pompalipanelbeyin", "Canvas/uzipanel/uzipanelbeyin"}) {
      SCOPED_TRACE(label);
      engine::Entity* e = w.scene().find(label);
      ASSERT_NE(e, nullptr);
      EXPECT_EQ(e->get<engine::Label>()->text, shown);
    }
  }
};

TEST_F(MainMenu, AChanceInTheStoreReachesTheSpawnerEveryRunIsCopiedFrom) {
  // As after a relaunch: the store holds bought levels the template has never seen.
  w.store.set_float("shotgunluck", 55);
  w.store.set_float("Uluck", 50);
  load();
  const auto* spawner = content::chunk_template(w.engine).get<game::SpawnerBaBa>();
  EXPECT_EQ(spawner->shotgunluck, 55);
  EXPECT_EQ(spawner->uziluck, 50);
  // The scene itself places nothing, and its weapons are write targets only.
  for (const auto* s : w.scene().all<game::SpawnerBaBa>()) ADD_FAILURE() << s->entity().name;
  EXPECT_FALSE(shop().tabanca->active_in_hierarchy());
  EXPECT_EQ(shop().tabanca->get<game::tabancamk>()->range, 75);
}

TEST_F(MainMenu, OnlyLevelOneCanBeBoughtFirstAndTheThreeStatesLookApart) {
  w.store.set_int("totalbeyinSivisi", 100);
  w.store.set_int("range", 80);
  load();
  w.step();
  const struct {
    const char* name;
    bool interactable;
    bool bought;
    bool dimmed;
  } cases[] = {
      {"tabancarangelvl1", false, true, false},    {"tabancarangelvl2", true, false, false},
      {"tabancarangelvl3", false, false, true},    {"tabancamagazinelvl1", true, false, false},
      {"tabancamagazinelvl2", false, false, true}, {"Ulucklvl1", true, false, false},
      {"Ulucklvl5", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Button& b = button(c.name);
    EXPECT_EQ(b.interactable, c.interactable);
    const auto* look = b.get<game::LevelButtonLook>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->bought(), c.bought);
    EXPECT_EQ(look->dim->active_self(), c.dimmed);
    // The disabled look leaves the bought colour as the shop set it.
    EXPECT_EQ(b.disabled_color, (engine::Color{1, 1, 1, 1}));
  }
}

TEST_F(MainMenu, ALevelTheStoredJuiceDoesNotCoverShowsItsPriceGreyAndOtherwiseStaysAsItIs) {
  w.store.set_int("totalbeyinSivisi", 100);
  w.store.set_int("range", 80);
  w.store.set_int("uzikilit", 1);
  load();
  const auto price_of = [&](const char* name) {
    return button(name).get<game::LevelButtonLook>()->price_label->color;
  };
  const engine::Color white{1, 1, 1, 1};
  const engine::Color grey = button("Ulucklvl1").get<game::LevelButtonLook>()->short_color;
  ASSERT_FALSE(grey == white);
  const struct {
    const char* name;
    bool affordable;
    bool grey;  // buyable now, and not covered
    bool interactable;
    bool dimmed;
  } cases[] = {
      {"tabancarangelvl1", true, false, false, false},    // bought
      {"tabancarangelvl2", true, false, true, false},     // 50 of 100
      {"criticallvl1", true, false, true, false},         // 75
      {"Scriticalupdatelvl1", true, false, true, false},  // exactly 100
      {"shotgunlucklvl1", false, true, true, false},      // 150
      {"Ulucklvl1", false, true, true, false},            // 200
      {"Ulucklvl2", false, false, false, true},           // not yet buyable: dimmed instead
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Button& b = button(c.name);
    const auto* look = b.get<game::LevelButtonLook>();
    EXPECT_EQ(look->affordable(), c.affordable);
    EXPECT_EQ(price_of(c.name), c.grey ? grey : white);
    EXPECT_EQ(b.interactable, c.interactable);
    EXPECT_EQ(look->dim->active_self(), c.dimmed);
    if (!look->bought()) {
      EXPECT_EQ(b.get<engine::Image>()->color, look->authored);
    }
  }
  // The dump says it per button, level 1 first.
  nlohmann::json dump;
  content::dump_game_state(w.engine, dump);
  EXPECT_EQ(dump["main_menu"]["uzi"]["Uluck"]["affordable"],
            nlohmann::json::parse("[false, false, false, false, false]"));
  EXPECT_EQ(dump["main_menu"]["handgun"]["tabancacritical"]["affordable"],
            nlohmann::json::parse("[true, true, false, false, false]"));

  // A tap on a level not covered buys nothing and changes nothing on the screen.
  w.log.lines.clear();
  tap("Ulucklvl1");
  EXPECT_EQ(w.store.get_int("totalbeyinSivisi"), 100);
  EXPECT_EQ(w.store.get_float("Uluck"), 30);
  EXPECT_TRUE(button("Ulucklvl1").interactable);
  EXPECT_EQ(price_of("Ulucklvl1"), grey);
  // Only the lines of every frame and of every lifted finger.
  for (const std::string& line : w.log.lines)
    EXPECT_TRUE(line == "UNLOCKbro" || line == "giriþ yapýlmadý") << line;
  expect_wallet_labels("100");

  // A purchase greys what the rest no longer covers by the end of its frame.
  click("tabancarangelvl2");
  EXPECT_EQ(price_of("criticallvl1"), grey);
  EXPECT_EQ(price_of("tabancamagazinelvl1"), white);  // 30 of 50
  // More juice in the store lifts the grey at the next frame.
  w.store.set_int("totalbeyinSivisi", 1000);
  w.step();
  for (const char* name : {"criticallvl1", "shotgunlucklvl1", "Ulucklvl1"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(price_of(name), white);
  }
}

TEST_F(MainMenu, EveryWalletLabelShowsTheTotalAfterAPurchase) {
  w.store.set_int("totalbeyinSivisi", 500);
  load();
  click("tabancarangelvl1");
  click("Srangeupdatelvl1");
  const auto* wallet = shop().get<game::ToplanabilirIcerik>();
  expect_wallet_labels("420");
  EXPECT_EQ(wallet->beyinSivisi, 420);
}

TEST_F(MainMenu, EveryWalletLabelShowsTheStoredTotalAtTheEndOfAFrameOfPurchases) {
  const struct {
    const char* name;
    bool first_frame;  // bought in the menu's first frame, else once it takes fingers
    bool fingers;      // two fingers lift together, else a script clicks both in one frame
    int stored;        // after the frame
  } cases[] = {
      {"two fingers in two shops in one frame", false, true, 920},
      {"two script clicks in two shops in one frame", false, false, 920},
      {"two script clicks in the menu's first frame", true, false, 920},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    w.store.set_int("totalbeyinSivisi", 1000);
    w.store.remove("range");
    w.store.remove("Srange");
    ASSERT_TRUE(w.engine.load_scene(1));
    if (!c.first_frame) {
      w.step();
      while (!ui().settled()) w.step();
    }
    if (c.fingers) {
      const engine::Vec2 handgun = middle("tabancarangelvl1");
      const engine::Vec2 shotgun = middle("Srangeupdatelvl1");
      w.engine.input().touch_down(0, handgun);
      w.engine.input().touch_down(1, shotgun);
      w.step();
      w.engine.input().touch_up(0, handgun);
      w.engine.input().touch_up(1, shotgun);
    } else {
      ASSERT_TRUE(ui().click("tabancarangelvl1"));
      ASSERT_TRUE(ui().click("Srangeupdatelvl1"));
    }
    w.step();
    EXPECT_EQ(w.store.get_int("totalbeyinSivisi"), c.stored);
    expect_wallet_labels(std::to_string(c.stored));
    EXPECT_EQ(shop().get<game::ToplanabilirIcerik>()->beyinSivisi, c.stored);
  }
}

TEST_F(MainMenu, TheLockTakesTheTouchesOverTheUziRowsUntilUnlocked) {
  w.store.set_int("totalbeyinSivisi", 700);
  load();
  tap("Urangeupdatelvl1");
  EXPECT_EQ(w.store.get_int("Urange"), 55);
  EXPECT_EQ(w.store.get_int("totalbeyinSivisi"), 700);

  tap("unluckuzibutton");
  EXPECT_EQ(w.store.get_int("uzikilit"), 1);
  EXPECT_EQ(w.store.get_int("totalbeyinSivisi"), 100);
  w.step();
  // The unlock button went with the lock: it cannot charge again.
  EXPECT_FALSE(ui().click("unluckuzibutton"));
  tap("Urangeupdatelvl1");
  EXPECT_EQ(w.store.get_int("Urange"), 60);
  EXPECT_EQ(w.store.get_int("totalbeyinSivisi"), 50);
}

TEST_F(MainMenu, EachResetAsksAndAfterYesTheMenuShowsWhatIsLeft) {
  const struct {
    const char* ask;
    const char* confirm;
    const char* removed;
    const char* kept;
    int after;  // the removed key's value after the frame (the shop rewrites a base value)
  } cases[] = {{"kayitsilsor", "kayýtsil", "range", "totalbeyinSivisi", 75},
               {"parasilsor", "parasil", "totalbeyinSivisi", "range", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.confirm);
    w.store.set_int("totalbeyinSivisi", 300);
    w.store.set_int("range", 80);
    w.store.remove("uzikilit");
    load();
    EXPECT_FALSE(ui().click(c.confirm));  // behind its dialog
    click(c.ask);
    click("vazgec");
    EXPECT_TRUE(w.store.has(c.removed));
    click(c.ask);
    click(c.confirm);
    EXPECT_EQ(w.store.get_int(c.removed), c.after);
    EXPECT_TRUE(w.store.has(c.kept));
    // Loaded again: the rows and labels show the reset state.
    w.step();
    EXPECT_EQ(w.engine.scenes().active_index(), 1);
    const bool upgrades_gone = std::string(c.removed) == "range";
    EXPECT_EQ(button("tabancarangelvl1").interactable, upgrades_gone);
    EXPECT_EQ(shop().beyinSivisi->text, upgrades_gone ? "300" : "0");
  }
}

TEST_F(MainMenu, TheLayoutFitsPhonesFrom16To9To20To9) {
  for (engine::Vec2 screen :
       {engine::Vec2{1280, 720}, engine::Vec2{2400, 1080}, engine::Vec2{1920, 1080}}) {
    SCOPED_TRACE(std::to_string(screen.x));
    w.engine.set_screen_size(screen);
    load();
    const float px = screen.y / engine::UiRect::kReferenceHeight;
    std::vector<engine::UiRect::Pixels> boxes;
    for (const engine::UiRect* r : engine::ui_draw_order(w.scene())) {
      if (!r->get<engine::Button>()) continue;
      const engine::UiRect::Pixels b = r->pixels(screen);
      if (b.min.x >= screen.x) continue;  // a shop page not shown
      SCOPED_TRACE(r->entity().name);
      EXPECT_GE(b.min.x, 0);
      EXPECT_GE(b.min.y, 0);
      EXPECT_LE(b.max.x, screen.x);
      EXPECT_LE(b.max.y, screen.y);
      EXPECT_GE(b.max.x - b.min.x, 100 * px - 0.5f);
      EXPECT_GE(b.max.y - b.min.y, 100 * px - 0.5f);
      // Touch targets that overlap would leave one of them unreachable.
      const bool under_lock = r->entity().parent() && r->entity().parent()->name == "kilit";
      if (under_lock) continue;
      for (const auto& o : boxes) {
        EXPECT_FALSE(b.min.x < o.max.x && o.min.x < b.max.x && b.min.y < o.max.y &&
                     o.min.y < b.max.y);
      }
      boxes.push_back(b);
    }
    EXPECT_GT(boxes.size(), 25u);
  }
}

}  // namespace
