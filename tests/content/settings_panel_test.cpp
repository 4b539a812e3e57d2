// The settings panel in the game's own scenes: the look sensitivity scales how far the same drag
// tilts the view, the left-handed layout moves the thumb buttons where a finger then presses
// them, the panel over a menu keeps its touches from the menu under it, and every text on the
// screen has its English.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "engine/input/front_end.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/pause.h"
#include "engine/ui/text_table.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/tabancamk.h"
#include "menu/flow/admobmanager.h"
#include "menu/settings/english_texts.h"
#include "menu/settings/settings.h"
#include "menu/shop/anamenutabanca.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/content/run_world.h"

namespace {

using game::settings::Settings;

// The settings object works on the engine inside w and is handed err, so both are declared before
// it and outlive it when the members are destroyed in reverse order.
struct SettingsScene : testing::Test {
  testing_support::RunWorld w;
  std::ostringstream err;
  std::unique_ptr<Settings> settings;

  void SetUp() override {
    // Each upgrade key gets its base value, stored as a float or an int by is_float, before
    // Settings is built or a scene loaded, so the tests of this fixture start from the same store.
    for (const auto& k : game::keys::kUpgradeKeys)
      k.is_float ? w.store.set_float(k.key, k.base) : w.store.set_int(k.key, int(k.base));
    // Only tr_TR is offered as a language, and the last test counts on that: it expects a Turkish
    // caption before it has called set_language.
    settings = std::make_unique<Settings>(w.engine, err, std::vector<std::string>{"tr_TR"});
  }
  engine::UiSystem& ui() { return *w.scene().system<engine::UiSystem>(); }
  void load(int scene) {
    ASSERT_TRUE(w.engine.load_scene(scene));
    w.run_for(0.5f);  // past the buttons' settle time
  }
  // Measures the button as it is laid out at the moment of the call. The result is a copy, so a
  // rectangle taken before a layout change stays as it was. A name that doesn't resolve fails the
  // test and gives a default rectangle.
  engine::UiRect::Pixels rect_of(const char* name) {
    std::string error;
    engine::Button* b = ui().resolve(name, &error);
    EXPECT_NE(b, nullptr) << error;
    return b ? b->get<engine::UiRect>()->pixels(w.engine.screen_size()) : engine::UiRect::Pixels{};
  }
  // Down and up each get a frame of their own, so the engine sees a press and then a release
  // rather than both at once.
  void tap(engine::Vec2 p) {
    w.engine.input().touch_down(0, p);
    w.step();
    w.engine.input().touch_up(0, p);
    w.step();
  }
  game::karakterözellikleri& player() {
    return *w.scene().all<game::karakterözellikleri>().front();
  }
  // Folds an angle of 0 to 360 into -180 to 180, so 350 becomes -10. Without it a tilt from 350 to
  // 5 would measure -345 instead of 15.
  float pitch() {
    float p = player().fpsCamera->local_rotation().to_euler().x;
    return p > 180 ? p - 360 : p;
  }
};

TEST_F(SettingsScene, ALowerLookSensitivityTiltsTheViewLessForTheSameDrag) {
  // Loads the run afresh for each sensitivity, so that no drag starts from the tilt the last one
  // left, and returns the change of pitch over the same 20 pixels, ten moves of 2.
  const auto tilt_of = [&](float look) {
    settings->set_look(look);
    load(2);
    const float before = pitch();
    // A finger on the road, away from the buttons, drawn slowly down.
    engine::Vec2 p{400, 300};
    w.engine.input().touch_down(5, p);
    w.step();
    for (int i = 0; i < 10; ++i) {
      p.y += 2;
      w.engine.input().touch_move(5, p);
      w.step();
    }
    w.engine.input().touch_up(5, p);
    w.step();
    return pitch() - before;
  };
  const float full = tilt_of(1), half = tilt_of(0.5f), least = tilt_of(0.2f);
  EXPECT_GT(full, 5) << "the drag looked down";
  // If the full tilt were 10 degrees, the half setting would have to give 5 and the 0.2 setting 2,
  // each within 0.2, so the scale must be linear.
  EXPECT_NEAR(half, full / 2, 0.2f);
  EXPECT_NEAR(least, full / 5, 0.2f);
  EXPECT_EQ(player().sens, 10) << "the authored sensitivity stays";
}

TEST_F(SettingsScene, LeftHandedTheThumbButtonsMirrorAndAFingerThereFires) {
  load(2);
  const engine::UiRect::Pixels right = rect_of("tabanca/sıkma");
  settings->set_left_handed(true);
  const engine::UiRect::Pixels left = rect_of("tabanca/sıkma");
  // On a screen 1280 pixels wide, a button whose right edge was at 1200 must now have its left
  // edge at 80.
  EXPECT_NEAR(left.min.x, 1280 - right.max.x, 0.5f) << "mirrored at once, in the run";
  EXPECT_EQ(left.min.y, right.min.y);
  for (const char* name : {"tabanca/reload", "shotgundegistirme", "duraklat"})
    EXPECT_LT(rect_of(name).max.x, 640) << name;
  auto* handgun = w.scene().all<game::tabancamk>().front();
  const int loaded = handgun->olanmermi;
  tap((left.min + left.max) * 0.5f);
  EXPECT_EQ(handgun->olanmermi, loaded - 1) << "the finger where the button now is fired";
  // The steering finger is still the first one off the buttons, wherever it lands.
  const float x = player().entity().position().x;
  engine::Vec2 p{1000, 300};
  w.engine.input().touch_down(1, p);
  w.step();
  for (int i = 0; i < 10; ++i) {
    p.x += 20;
    w.engine.input().touch_move(1, p);
    w.step();
  }
  w.engine.input().touch_up(1, p);
  w.run_for(0.5f);
  EXPECT_GT(std::abs(player().entity().position().x - x), 0.5f) << "it steered";
  // A new run starts as the player left it.
  load(2);
  EXPECT_LT(rect_of("tabanca/sıkma").max.x, 640);
}

TEST_F(SettingsScene, ThePanelOverTheMainMenuKeepsItsTouchesFromTheMenu) {
  load(1);
  // Measured before the panel opens, since the tap below aims at the place of the button and not
  // at the button itself.
  const engine::UiRect::Pixels play = rect_of("playgame");
  ASSERT_TRUE(ui().click("ayarlar"));
  w.step();
  auto* turntable = w.scene().all<game::anamenutabanca>().front();
  const engine::Quat turned = turntable->entity().local_rotation();
  // A tap where play lies under the panel, and a drag across the panel.
  tap((play.min + play.max) * 0.5f);
  engine::Vec2 p{200, 200};
  w.engine.input().touch_down(0, p);
  w.step();
  for (int i = 0; i < 10; ++i) {
    p.x += 30;
    w.engine.input().touch_move(0, p);
    w.step();
  }
  w.engine.input().touch_up(0, p);
  w.step();
  EXPECT_EQ(w.engine.scenes().active_index(), 1) << "the tap on the panel started a run";
  const engine::Quat now = turntable->entity().local_rotation();
  EXPECT_FLOAT_EQ(now.w, turned.w) << "the drag on the panel turned the preview";
  // Closed, the same drag turns it again.
  ASSERT_TRUE(ui().click("ayarlarikapat"));
  w.step();
  w.engine.input().touch_down(0, {200, 200});
  w.step();
  for (int i = 0; i < 10; ++i) {
    w.engine.input().touch_move(0, {200 + 30.0f * (i + 1), 200});
    w.step();
  }
  w.engine.input().touch_up(0, {500, 200});
  w.step();
  EXPECT_NE(turntable->entity().local_rotation().w, turned.w);
}

TEST_F(SettingsScene, EveryTextOnTheScreenHasItsEnglish) {
  // Names, numbers and signs read the same in both languages.
  const std::set<std::string> same = {"ZOMBIE RUN", "GATLING", "AK-47", "M4", "TÜRKÇE", "ENGLISH"};
  // A text needs English if it has a letter or a byte from 0x80 up, as the Turkish letters have in
  // UTF-8: "SV 3" does, "%35" doesn't. The bytes are unsigned because isalpha is undefined for
  // most negative values.
  const auto needs_words = [&](const std::string& t) {
    if (same.count(t)) return false;
    for (unsigned char c : t)
      if (std::isalpha(c) || c >= 0x80) return true;
    return false;
  };
  std::set<std::string> texts;
  for (int scene : {0, 1, 2}) {
    load(scene);
    // The click stands first in the condition, so it is tried in scene 2 as well, where a refusal
    // is accepted.
    ASSERT_TRUE(ui().click("ayarlar") || scene == 2);
    w.step();
    for (const engine::Label* l : w.scene().all<engine::Label>()) texts.insert(l->text);
  }
  // What the game writes on labels as the run goes: the death screen, the revive, the shops.
  using A = game::admobmanager;
  for (const char* t :
       {A::kLoadedLabel, A::kFailedToLoadLabel, A::kOpeningLabel, A::kFailedToShowLabel,
        A::kClosedLabel, A::kEarnedRewardLabel, A::kReviveUsedLabel, A::kLoadingCaption,
        A::kReadyCaption, A::kNoReviveCaption})
    texts.insert(t);
  for (const char* t : {"YENİ REKOR", "REKOR 1200", "KİLİDİ AÇ  600", "SV 3", "%35",
                        "(600'den fazla beyin suyu gerekir)", "TEST REKLAMI", "Ödül 5 sn sonra"})
    texts.insert(t);
  engine::TextTable english;
  english.set(game::settings::english_texts(), game::settings::english_patterns());
  for (const std::string& t : texts) {
    if (!needs_words(t)) continue;
    // A text that comes back unchanged counts as untranslated, which is why those that read alike
    // in both languages have to be skipped first.
    const std::string shown = english.shown(t);
    EXPECT_NE(shown, t) << "no English for \"" << t << "\"";
    for (unsigned char c : shown) EXPECT_LT(c, 0x80) << "Turkish left in \"" << shown << "\"";
  }
}

TEST(SettingsFrontEnd, MAndThePanelsSwitchShowAndKeepTheSameMute) {
  testing_support::RunWorld w;
  engine::FrontEnd front;
  w.engine.provide(&front);
  std::ostringstream err;
  Settings settings(w.engine, err, {});
  ASSERT_TRUE(w.engine.load_scene(0));
  w.run_for(0.5f);
  engine::UiSystem& ui = *w.scene().system<engine::UiSystem>();
  ASSERT_TRUE(ui.click("ayarlar"));
  w.step();
  const engine::Label* state = ui.resolve("sessiz", nullptr)->get<engine::Label>();
  EXPECT_EQ(state->text, "KAPALI");
  front.key_down(engine::Key::M);
  // No frame runs between the key and the checks, so apply alone has to carry the new mute to the
  // label and the store.
  front.apply();
  EXPECT_EQ(state->text, "AÇIK") << "the panel shows what M set";
  EXPECT_EQ(w.store.get_int(game::settings::kMuted), 1) << "and M's mute is kept";
  ASSERT_TRUE(ui.click("sessiz"));
  w.step();
  front.apply();
  EXPECT_FALSE(front.state().muted) << "the switch unmutes what M muted";
  EXPECT_EQ(state->text, "KAPALI");
  EXPECT_EQ(w.store.get_int(game::settings::kMuted), 0);
}

TEST_F(SettingsScene, EachPauseStartsAtThePauseScreensButtons) {
  load(2);
  engine::show_pause_screens(w.scene(), true);
  w.step();
  ASSERT_TRUE(ui().click("ayarlar"));
  w.step();
  // This name resolves while the panel is open, so it serves below as the sign of whether the
  // panel is showing.
  ASSERT_TRUE(ui().resolve("sesduzeyi", nullptr));
  // Left with the panel open (Escape's countdown), then paused again.
  engine::show_pause_screens(w.scene(), false);
  // Hidden and shown again without a step between, so the panel must be closed by these calls
  // themselves and not by a later frame.
  engine::show_pause_screens(w.scene(), true);
  EXPECT_EQ(ui().resolve("sesduzeyi", nullptr), nullptr) << "the panel is closed again";
  EXPECT_NE(ui().resolve("devam", nullptr), nullptr);
}

TEST_F(SettingsScene, TheLanguageChangesEveryTextAtOnceAndTheLabelsKeepTheirOwn) {
  load(2);
  engine::Label* pause_word = w.scene().find("duraklatmaekrani/duraklatildi")->get<engine::Label>();
  EXPECT_EQ(engine::shown_text(w.scene(), *pause_word), "DURAKLATILDI");
  settings->set_language(game::settings::Language::English);
  // No frame is stepped after the switch: shown_text must give the new language on the very next
  // read, while the label's text keeps the Turkish.
  EXPECT_EQ(engine::shown_text(w.scene(), *pause_word), "PAUSED");
  EXPECT_EQ(pause_word->text, "DURAKLATILDI") << "the game's own text stays for the game";
  settings->set_language(game::settings::Language::Turkish);
  EXPECT_EQ(engine::shown_text(w.scene(), *pause_word), "DURAKLATILDI");
}

}  // namespace
