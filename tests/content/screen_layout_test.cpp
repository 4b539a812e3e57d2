// Every screen of the game at the shapes of the phones it runs on, held sideways and upright:
// each button a finger can reach is on the screen, big enough for a fingertip and clear of the
// others, and a button that loads another screen never lies over a purchase there, so a quick
// double tap cannot buy by accident.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/pause.h"
#include "engine/ui/ui_order.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "game/player/karakterozellikleri.h"
#include "menu/shop/level_button_look.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/content/run_world.h"

namespace {

using engine::UiRect;
using engine::Vec2;
using Pixels = UiRect::Pixels;

// Width and height in pixels, three shapes held sideways and then two upright.
constexpr Vec2 kShapes[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}, {1080, 2400}};
// Reference pixels are multiplied by UiRect::unit for the screen at hand: with a unit of 1.5, a
// target would have to be 150 real pixels across.
constexpr float kTarget = 100;  // reference pixels across, at least
constexpr float kApart = 16;    // reference pixels between two targets, at least

struct Target {
  std::string name;
  Pixels at;
  bool purchase;
};

// Strict comparisons: a rectangle that only touches the screen's edge from outside does not count
// as on it.
bool on_screen_at_all(const Pixels& p, Vec2 screen) {
  return p.max.x > 0 && p.max.y > 0 && p.min.x < screen.x && p.min.y < screen.y;
}

// Shared edges count as inside, so a button exactly as large as the panel over it is covered.
bool inside(const Pixels& p, const Pixels& outer) {
  return p.min.x >= outer.min.x && p.min.y >= outer.min.y && p.max.x <= outer.max.x &&
         p.max.y <= outer.max.y;
}

// The buttons a finger can reach on the screen as it is: shown, on the screen, and not under an
// element that takes the touches there.
std::vector<Target> reachable(const engine::Scene& scene, Vec2 screen) {
  // The draw order is walked backwards, from the topmost element down, so `blockers` holds just
  // the elements drawn above the current one.
  std::vector<Target> out;
  std::vector<Pixels> blockers;  // drawn above what comes next in the walk
  const std::vector<UiRect*> order = engine::ui_draw_order(scene);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Pixels p = (*it)->pixels(screen);
    if (const engine::Button* b = (*it)->get<engine::Button>()) {
      // A button is out of reach only if a single blocker covers it whole. One that is partly
      // covered still counts as reachable and has to meet the size and spacing rules.
      const bool blocked = std::any_of(blockers.begin(), blockers.end(),
                                       [&](const Pixels& o) { return inside(p, o); });
      // Purchases are the buttons with a level look, plus the one that unlocks the uzi, which is
      // known by its name.
      if (!blocked && on_screen_at_all(p, screen))
        out.push_back({b->entity().name, p,
                       b->get<game::LevelButtonLook>() || b->entity().name == "unluckuzibutton"});
    }
    // Added after the button's own check, or a button that blocks touches would count as covered
    // by itself.
    if ((*it)->blocks_touches) blockers.push_back(p);
  }
  return out;
}

// The larger of the distances along X and Y, negative when the two overlap. With a at 0 to 100 and
// b at 120 to 200 across, on the same rows of 0 to 100, dx is 20 and dy is -100, so the gap is 20.
float gap(const Pixels& a, const Pixels& b) {
  const float dx = std::max(a.min.x - b.max.x, b.min.x - a.max.x);
  const float dy = std::max(a.min.y - b.max.y, b.min.y - a.max.y);
  return std::max(dx, dy);
}

void expect_fit(const std::vector<Target>& targets, Vec2 screen) {
  const float unit = UiRect::unit(screen);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    const Target& t = targets[i];
    SCOPED_TRACE(t.name);
    EXPECT_TRUE(inside(t.at, {{0, 0}, screen})) << "partly off the screen";
    // Half a pixel is forgiven for rounding in the layout.
    EXPECT_GE(t.at.max.x - t.at.min.x, kTarget * unit - 0.5f);
    EXPECT_GE(t.at.max.y - t.at.min.y, kTarget * unit - 0.5f);
    // Only earlier targets are compared, so each pair is checked once.
    for (std::size_t j = 0; j < i; ++j)
      EXPECT_GE(gap(t.at, targets[j].at), kApart * unit - 0.5f) << "too near " << targets[j].name;
  }
}

struct ScreenLayout : testing::Test {
  testing_support::RunWorld w;
  engine::UiSystem& ui() { return *w.scene().system<engine::UiSystem>(); }
  void load(int scene) {
    ASSERT_TRUE(w.engine.load_scene(scene));
    w.step();
  }
  // A failed check leaves this helper but not the test calling it, which goes on with the screen
  // as it was.
  void click(const char* name) {
    const engine::UiResult r = ui().click(name);
    ASSERT_TRUE(r) << r.error;
    w.step();
  }
  // The run's pause screen as the window shows it (no window here to ask).
  void pause() {
    engine::show_pause_screens(w.scene(), true);
    w.step();
  }
  // The damage is far above the 100 health a run starts with, and the wait outlasts the second
  // between a death and its death screen.
  void die() {
    w.scene().all<game::karakterözellikleri>().front()->damage(1000);
    w.run_for(1.1f);
  }
  // Measured at the current screen size in the scene now loaded. An unknown name is recorded as a
  // failure and gives an empty rectangle.
  Pixels rect_of(const char* name) {
    std::string error;
    engine::Button* b = ui().resolve(name, &error);
    EXPECT_NE(b, nullptr) << error;
    return b ? b->get<UiRect>()->pixels(w.engine.screen_size()) : Pixels{};
  }
};

TEST_F(ScreenLayout, EveryScreenFitsFingersAtEveryShape) {
  const struct {
    const char* screen;
    std::function<void(ScreenLayout&)> show;
  } screens[] = {
      {"start menu", [](ScreenLayout& t) { t.load(0); }},
      {"main menu", [](ScreenLayout& t) { t.load(1); }},
      {"shotgun's shop", [](ScreenLayout& t) { t.load(1), t.click("selectshotgun"); }},
      {"uzi's lock", [](ScreenLayout& t) { t.load(1), t.click("selecetuzi"); }},
      {"uzi's shop",
       [](ScreenLayout& t) {
         // Stored before the menu loads, so that the menu comes up with the uzi already unlocked.
         t.w.store.set_int(game::keys::kUzikilit, 1);
         t.load(1), t.click("selecetuzi");
       }},
      {"upgrades reset", [](ScreenLayout& t) { t.load(1), t.click("kayitsilsor"); }},
      {"juice reset", [](ScreenLayout& t) { t.load(1), t.click("parasilsor"); }},
      {"run", [](ScreenLayout& t) { t.load(2); }},
      {"death screen", [](ScreenLayout& t) { t.load(2), t.die(); }},
      {"pause screen", [](ScreenLayout& t) { t.load(2), t.pause(); }},
      {"leaving the run asked",
       [](ScreenLayout& t) { t.load(2), t.pause(), t.click("duraklatanamenu"); }},
      {"settings over the pause",
       [](ScreenLayout& t) { t.load(2), t.pause(), t.click("ayarlar"); }},
      {"settings over the start menu", [](ScreenLayout& t) { t.load(0), t.click("ayarlar"); }},
      {"settings over the main menu", [](ScreenLayout& t) { t.load(1), t.click("ayarlar"); }},
  };
  for (Vec2 shape : kShapes) {
    for (const auto& s : screens) {
      SCOPED_TRACE(std::string(s.screen) + " at " + std::to_string(int(shape.x)) + "x" +
                   std::to_string(int(shape.y)));
      // The store outlives a scene load. Without this, the unlock set for the uzi's shop would
      // still hold at the next shape, and the uzi's lock would no longer be the screen shown.
      w.store.remove(game::keys::kUzikilit);
      w.engine.set_screen_size(shape);
      s.show(*this);
      const std::vector<Target> targets = reachable(w.scene(), shape);
      // An empty list would pass the fit check without testing anything.
      EXPECT_GE(targets.size(), 1u);
      expect_fit(targets, shape);
    }
  }
}

TEST_F(ScreenLayout, NoButtonThatOpensTheMainMenuLiesOverOneOfItsPurchases) {
  for (Vec2 shape : kShapes) {
    SCOPED_TRACE(std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y)));
    w.engine.set_screen_size(shape);
    load(0);
    // The rectangles are copied as plain values, since each button has to be measured while its
    // own scene is loaded and the next load replaces that scene.
    const Pixels play = rect_of("play");
    load(2);
    die();
    const Pixels menu = rect_of("anamenu");
    load(1);
    std::vector<Target> purchases = reachable(w.scene(), shape);
    std::erase_if(purchases, [](const Target& t) { return !t.purchase; });
    // Guards the loop below, which would pass unnoticed if the menu listed few purchases or none.
    ASSERT_GT(purchases.size(), 10u);
    for (const Target& p : purchases) {
      SCOPED_TRACE(p.name);
      // Strictly positive: even a shared edge fails.
      EXPECT_GT(gap(play, p.at), 0) << "under the start menu's play";
      EXPECT_GT(gap(menu, p.at), 0) << "under the death screen's main menu button";
    }
  }
}

}  // namespace

namespace {

TEST_F(ScreenLayout, ATapOnASelectButtonShowsItsWeaponAndItsShopAtEveryShape) {
  // The order matters: the gatling has no shop, so its case expects the uzi's panel left by the
  // case before it.
  const struct {
    const char* select;
    const char* panel;  // the shop shown after it
  } cases[] = {{"selectshotgun", "pompalipanel"},
               {"selecetuzi", "uzipanel"},
               {"selectgatling", "uzipanel"},  // no shop of its own: the last one stays
               {"selecthandgun", "tabancapanel"}};
  for (Vec2 shape : kShapes) {
    SCOPED_TRACE(std::to_string(int(shape.x)) + "x" + std::to_string(int(shape.y)));
    w.engine.set_screen_size(shape);
    load(1);
    w.run_for(0.3f);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.select);
      const Pixels at = rect_of(c.select);
      const Vec2 middle = (at.min + at.max) * 0.5f;
      // A real touch at the button's middle, pressed and released in separate frames, so anything
      // lying over the button would take it, unlike a click by name.
      w.engine.input().touch_down(0, middle);
      w.step();
      w.engine.input().touch_up(0, middle);
      w.step();
      // The tap must not have reached a button that loads another scene.
      ASSERT_EQ(w.engine.scenes().active_index(), 1);
      const engine::Entity* panel = w.scene().find(std::string("Canvas/") + c.panel);
      ASSERT_NE(panel, nullptr);
      // Being shown is judged by place: the whole panel has to lie within the screen.
      EXPECT_TRUE(inside(panel->get<UiRect>()->pixels(shape), {{0, 0}, shape}));
    }
  }
}

}  // namespace
