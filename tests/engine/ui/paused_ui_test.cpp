// The UI of a paused scene: its buttons and sliders act in a paused frame while nothing else of
// the scene does, a named click reaches only what a finger could, and a pause screen with
// buttons of its own counts its resume down before the scene moves again. Also what the pause
// screen's helpers and the UI's newer pieces promise: sliders set by position, mirrored
// rectangles, and texts drawn through a table.
#include <gtest/gtest.h>

#include "engine/input/front_end.h"
#include "engine/ui/label.h"
#include "engine/ui/pause.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_table.h"
#include "tests/engine/ui/ui_test_canvas.h"

namespace {

using engine::Vec2;

class Ticker : public engine::ComponentOf<Ticker> {
 public:
  int ticks = 0;
  void update() override { ++ticks; }
};

class Moved : public engine::ComponentOf<Moved> {
 public:
  int changes = 0;
  void changed() { ++changes; }
};

struct PausedUi : testing::Test {
  ui_test::Canvas c;
  Ticker* ticker = nullptr;
  void SetUp() override {
    ticker = &c.w.scene().create("ticker").add<Ticker>();
    c.w.scene().flush_loads();
    c.w.step();
  }
  void paused_frame() { c.w.engine.step_paused_ui(); }
};

TEST_F(PausedUi, ButtonsActWhileNothingElseOfTheSceneDoes) {
  c.button("ok", {100, 100}, {200, 200});
  const double now = c.w.engine.time().now;
  const long long frame = c.w.engine.time().frame;
  const int ticks = ticker->ticks;
  c.w.engine.input().touch_down(0, {150, 150});
  paused_frame();
  c.w.engine.input().touch_up(0, {150, 150});
  paused_frame();
  EXPECT_EQ(c.journal, (testing_support::Journal{"ok:press", "ok:release", "ok:click"}));
  EXPECT_EQ(ticker->ticks, ticks) << "no tick ran";
  EXPECT_EQ(c.w.engine.time().now, now) << "game time stood";
  EXPECT_EQ(c.w.engine.time().frame, frame) << "no frame counted";
}

TEST_F(PausedUi, ANamedClickReachesOnlyWhatAFingerCould) {
  c.button("under", {100, 100}, {200, 200});
  engine::Entity& veil = c.w.scene().create("veil");
  auto& rect = veil.add<engine::UiRect>();
  rect.anchor_min = {0, 0};
  rect.anchor_max = {1, 1};
  rect.offset_min = rect.offset_max = {0, 0};
  rect.order = 5;
  rect.blocks_touches = true;
  c.button("over", {300, 100}, {400, 200}, nullptr, 6);
  ASSERT_TRUE(c.ui->click("under"));
  ASSERT_TRUE(c.ui->click("over"));
  paused_frame();
  EXPECT_EQ(c.journal, (testing_support::Journal{"over:press", "over:release", "over:click"}));
  // In a frame that runs, a click by name goes where it is sent, as it always has.
  c.journal.clear();
  ASSERT_TRUE(c.ui->click("under"));
  c.w.step();
  EXPECT_EQ(c.journal.size(), 3u);
}

TEST_F(PausedUi, ASliderFollowsTheFingerAlongIt) {
  engine::Button& b = c.button("slider", {100, 100}, {500, 200});
  auto& moved = b.entity().add<Moved>();
  auto& s = b.entity().add<engine::Slider>();
  s.on_change = engine::Binding(moved, &Moved::changed);
  c.down(0, {200, 150});
  EXPECT_FLOAT_EQ(s.value, 0.25f);
  c.move(0, {600, 150});
  EXPECT_FLOAT_EQ(s.value, 1) << "held beyond its end";
  c.move(0, {150, 400});
  EXPECT_FLOAT_EQ(s.value, 0.125f) << "held below it";
  c.up(0, {150, 400});
  EXPECT_EQ(moved.changes, 3);
  // A finger that misses it, and a click by name, move nothing.
  c.down(1, {50, 150});
  c.up(1, {50, 150});
  ASSERT_TRUE(c.ui->click("slider"));
  c.w.step();
  EXPECT_FLOAT_EQ(s.value, 0.125f);
  EXPECT_EQ(moved.changes, 3);
}

TEST_F(PausedUi, AMirroredElementAndWhatHangsUnderItSitOnTheOtherSide) {
  engine::Button& b = c.button("fire", {1000, 500}, {1200, 700});
  engine::Entity& mark = c.w.scene().create("mark", &b.entity());
  auto& m = mark.add<engine::UiRect>();
  m.anchor_min = m.anchor_max = {0, 0};
  m.offset_min = {10, 10};
  m.offset_max = {30, 30};
  b.get<engine::UiRect>()->mirrored = true;
  const auto px = b.get<engine::UiRect>()->pixels({1280, 720});
  EXPECT_FLOAT_EQ(px.min.x, 80);
  EXPECT_FLOAT_EQ(px.max.x, 280);
  EXPECT_FLOAT_EQ(mark.get<engine::UiRect>()->pixels({1280, 720}).min.x, 90);
  c.down(0, {150, 600});
  c.up(0, {150, 600});
  EXPECT_EQ(c.journal.back(), "fire:click") << "a finger where it is drawn presses it";
}

TEST(TextTable, WholeTextsPatternsAndLines) {
  engine::TextTable t;
  EXPECT_EQ(t.shown("ATEŞ"), "ATEŞ") << "an empty table draws every text as written";
  t.set({{"ATEŞ", "FIRE"}, {"BULMA\nŞANSI", "FIND\nCHANCE"}, {"SİL", "DELETE"}},
        {{"SV #", "LV #"}, {"Ödül # sn sonra", "Reward in # s"}});
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"ATEŞ", "FIRE"},
      {"BULMA\nŞANSI", "FIND\nCHANCE"},
      {"SV 12", "LV 12"},
      {"Ödül 5 sn sonra", "Reward in 5 s"},
      {"SV x", "SV x"},               // not a number: left as it is
      {"SV ", "SV "},                 // no number at all
      {"ATEŞ\nSİL", "FIRE\nDELETE"},  // line by line
      {"bilinmeyen", "bilinmeyen"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(t.shown(c.in), c.out) << c.in;
}

TEST(PauseCountdown, APauseScreenWithButtonsResumesThroughItsCountdown) {
  engine::FrontEnd f;
  f.set_pause_style(3, true);
  f.ask_pause();
  f.apply();
  ASSERT_TRUE(f.paused());
  f.tap();
  EXPECT_FALSE(f.apply().paused) << "a tap goes to the screen's buttons";
  EXPECT_FALSE(f.holds_input());
  f.ask_resume();
  f.apply();
  double stood = 0;
  while (f.paused() && stood < 10) {
    f.frame_passed(0.1);
    stood += 0.1;
    f.apply();
  }
  EXPECT_NEAR(stood, 3.0, 1e-6);
  // Escape starts it too, and a second Escape while it runs holds the pause.
  f.key_down(engine::Key::Escape);
  f.apply();
  ASSERT_TRUE(f.paused());
  f.key_down(engine::Key::Escape);
  f.frame_passed(1);
  EXPECT_GT(f.resume_left(), 1.9);
  f.key_down(engine::Key::Escape);
  for (int i = 0; i < 50; ++i) f.frame_passed(0.1), f.apply();
  EXPECT_TRUE(f.paused());
  // A screen without buttons resumes at once, on a tap.
  f.set_pause_style(0, false);
  EXPECT_TRUE(f.holds_input());
  f.tap();
  f.apply();
  EXPECT_FALSE(f.paused());
}

TEST(PauseCountdown, TheSwitchesAskedForLandWhereAskedAndAreReported) {
  engine::FrontEnd f;
  int reported = 0;
  f.on_setting_changed = [&](const engine::FrontEnd::State&) { ++reported; };
  f.ask_muted(true);
  f.ask_muted(true);
  f.ask_frame_figures(false);
  f.apply();
  EXPECT_TRUE(f.state().muted);
  EXPECT_FALSE(f.state().frame_figures);
  EXPECT_EQ(reported, 1);
  f.key_down(engine::Key::M);
  f.ask_muted(true);  // after M in the same frame: muted wins
  f.apply();
  EXPECT_TRUE(f.state().muted);
  EXPECT_EQ(reported, 1) << "nothing changed";
}

}  // namespace
