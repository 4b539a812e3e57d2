// Moving between the scenes: the start menu's play and quit, and the death screen's restart and
// main menu, which throw the whole run away and keep only the store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/hud/hud.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button_names.h"
#include "engine/ui/ui_rect.h"
#include "game/player/timer.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/menu/flow/flow_world.h"

namespace {

using engine::Vec2;

// Every test gets its own world with the scripted advertising service installed, and picks its
// scene itself: load_scene(0) for the start menu, start_run() for the run in scene 2.
struct SceneFlow : testing::Test {
  flow_testing::FlowWorld f;
};

TEST_F(SceneFlow, StartMenuPlayLeadsToTheMainMenuAndQuitEndsWithZero) {
  f.w.engine.load_scene(0);
  f.w.step();
  EXPECT_EQ(f.click("play"), "");
  EXPECT_EQ(f.w.engine.scenes().active_index(), 1);
  EXPECT_FALSE(f.w.engine.scenes().quit_requested());

  // Play has moved the engine on to scene 1, so the start menu is loaded again before its quit
  // button is clicked.
  f.w.engine.load_scene(0);
  f.w.step();
  EXPECT_EQ(f.click("quit"), "");
  EXPECT_EQ(f.w.engine.scenes().quit_requested(), 0);
}

// Every button apart from the others, on the screen, at least `min_height` reference pixels tall.
void expect_thumb_sized_and_apart(const std::vector<engine::Button*>& buttons, float min_height) {
  // The two screens are 16:9 and 20:9, because buttons anchored to different edges can fit on one
  // shape and collide or leave the screen on the other.
  for (Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
    // The scale follows the height alone, so the same minimum asks for 1.5 times as many real
    // pixels on the 1080 high screen as on the 720 high one.
    const float px_per_ref = screen.y / engine::UiRect::kReferenceHeight;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const auto p = buttons[i]->entity().get<engine::UiRect>()->pixels(screen);
      const std::string name = engine::entity_path(buttons[i]->entity());
      EXPECT_GE(p.max.y - p.min.y, min_height * px_per_ref) << name;
      // The width is held to the minimum height as well, so a tall but narrow button fails.
      EXPECT_GE(p.max.x - p.min.x, min_height * px_per_ref) << name;
      EXPECT_TRUE(p.min.x >= 0 && p.min.y >= 0 && p.max.x <= screen.x && p.max.y <= screen.y)
          << name << " leaves the screen";
      // Starting at i + 1 compares each pair once and keeps a button from being tested against
      // itself.
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        const auto q = buttons[j]->entity().get<engine::UiRect>()->pixels(screen);
        // Two rectangles are apart if one ends before the other begins on at least one axis. Edges
        // that just touch count as apart.
        EXPECT_TRUE(p.max.x <= q.min.x || q.max.x <= p.min.x || p.max.y <= q.min.y ||
                    q.max.y <= p.min.y)
            << name << " overlaps " << engine::entity_path(buttons[j]->entity());
      }
    }
  }
}

TEST_F(SceneFlow, StartMenuShowsTheTitleAndThumbSizedButtons) {
  f.w.engine.load_scene(0);
  f.w.step();
  const std::vector<engine::Label*> labels = f.scene().all<engine::Label>();
  EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                          [](const engine::Label* l) { return l->text == "ZOMBIE RUN"; }));
  // Play, quit and the settings; the settings panel's own wait hidden.
  std::vector<engine::Button*> buttons = f.scene().all<engine::Button>();
  // all<Button>() also returns buttons below inactive entities, so the hidden ones must go before
  // the count and the overlap check, where they would be measured like the rest.
  std::erase_if(buttons,
                [](const engine::Button* b) { return !b->entity().active_in_hierarchy(); });
  ASSERT_EQ(buttons.size(), 3u);
  expect_thumb_sized_and_apart(buttons, 64);
}

TEST_F(SceneFlow, DeathScreenButtonsAreOnlyThereForTheDeadAndClearOfTheThumbButtons) {
  f.start_run();
  const std::vector<std::string> names = {"tekrarbaþlat", "anamenu", "UserChoseToWatchAd"};
  engine::Entity* veil = f.player().ölümekrani.get();
  ASSERT_NE(veil, nullptr);
  std::vector<engine::Button*> buttons;
  for (const std::string& n : names) {
    // buttons_named() finds a button even while the death screen hides it, whereas resolve() below
    // gives null for one that cannot be pressed. Both are needed to tell a hidden button from a
    // missing one.
    const std::vector<engine::Button*> found = engine::buttons_named(f.scene(), n);
    ASSERT_EQ(found.size(), 1u) << n;
    EXPECT_EQ(found[0]->entity().parent(), veil) << n << " sits on the death screen";
    std::string error;
    EXPECT_EQ(f.scene().system<engine::UiSystem>()->resolve(n, &error), nullptr)
        << n << " is pressable while alive";
    buttons.push_back(found[0]);
  }
  EXPECT_EQ(f.manager().kontrol->entity().parent(), veil);
  // A finger still on a thumb button as the veil comes up must not land on one of these.
  for (const char* thumb : {"sıkma", "tabanca/reload", "shotgundegistirme"})
    buttons.push_back(engine::buttons_named(f.scene(), thumb).front());
  // The layout is measured while the player is still alive, so the three hidden death screen
  // buttons and the three thumb buttons are compared together, 15 pairs on each screen.
  expect_thumb_sized_and_apart(buttons, 64);

  f.die();
  for (const std::string& n : names) {
    std::string error;
    EXPECT_NE(f.scene().system<engine::UiSystem>()->resolve(n, &error), nullptr) << error;
  }
}

TEST_F(SceneFlow, RestartAndMainMenuKeepOnlyTheStore) {
  struct Case {
    const char* button;
    int scene;
  };
  for (const Case c : {Case{"tekrarbaþlat", 2}, Case{"anamenu", 1}}) {
    SCOPED_TRACE(c.button);
    f.start_run();
    // A balance written in the middle of the run shows that leaving neither clears the stored
    // amount nor writes another over it.
    f.w.store.set_int(game::keys::kTotalBeyinSivisi, 42);
    f.w.run_for(3.0f);
    f.die();
    // The Ref turns false once its entity is destroyed, so it can still be asked after the scene
    // is replaced, which a plain pointer could not.
    const engine::Ref<engine::Entity> old_player(f.player().entity());
    // The scripted service keeps counting across scenes, so the new run is expected to add exactly
    // one to the number taken here.
    const std::size_t ads_before = f.ads.ads().size();
    const int high = f.w.store.get_int("highscore");
    // A high score above 0 is needed first, or the check after the click could pass with nothing
    // scored at all.
    EXPECT_GT(high, 0);

    EXPECT_EQ(f.click(c.button), "");
    EXPECT_EQ(f.w.engine.scenes().active_index(), c.scene);
    EXPECT_FALSE(old_player) << "the old run is gone";
    EXPECT_EQ(f.w.store.get_int("highscore"), high);
    EXPECT_EQ(f.w.store.get_int(game::keys::kTotalBeyinSivisi), 42);
    // Only the restart has a player to look at. The main menu must have none, and the remaining
    // checks would call front() on an empty list there.
    if (c.scene != 2) {
      EXPECT_TRUE(f.scene().all<game::karakterözellikleri>().empty());
      continue;
    }
    // A fresh run: full health, alive, score 0, the death screen hidden, a new advertisement.
    f.w.step();
    // The player is fetched anew because the one that died went with the old scene.
    game::karakterözellikleri& k = f.player();
    EXPECT_EQ(k.currenthp, 100);
    EXPECT_FALSE(k.öldümü);
    EXPECT_FALSE(k.ölümekrani->active_self());
    // The new run is only a few frames old, while the old one had lasted more than 3 seconds, so a
    // time carried over would show here.
    EXPECT_LT(k.get<game::timer>()->süre, 0.1f);
    EXPECT_EQ(f.ads.ads().size(), ads_before + 1);
    EXPECT_EQ(f.ads.subscriptions(), 6u) << "the old run's handlers are dropped";
    EXPECT_EQ(f.kontrol().text, "");
    EXPECT_FALSE(f.revive().interactable) << "its new advertisement is loading";
    EXPECT_EQ(f.revive().entity().get<engine::Label>()->text, "REKLAM YÜKLENİYOR");
  }
}

}  // namespace
