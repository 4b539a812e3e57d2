// The run's screen as authored: the handgun in hand at the start, buttons that scripts can press
// by name, a layout where nothing covers anything else, and the marks that pulse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/hud/hud.h"
#include "engine/anim/anim_controller.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/button_names.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_animation.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"
#include "menu/shop/progress/toplanabilir_icerik.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec2;

// The run's screen is built alone, with no player behind it, so the tests switch its entities
// themselves where the game would.
struct Hud : testing::Test {
  testing_support::TestWorld w;
  content::RunHud hud;
  void SetUp() override {
    engine::UiSystem::install(w.engine);
    hud = content::add_run_hud(w.scene());
    w.scene().flush_loads();
  }
  // The order is the weapon number used by hold() and by the loops over 0, 1 and 2, so it must
  // stay handgun, shotgun, uzi.
  std::vector<content::WeaponHud*> weapons() { return {&hud.handgun, &hud.shotgun, &hud.uzi}; }
  // What the weapon switch shows with weapon `in_hand` (0 handgun, 1 shotgun, 2 uzi) in hand.
  void hold(int in_hand) {
    std::vector<content::WeaponHud*> all = weapons();
    for (int i = 0; i < 3; ++i)
      for (engine::Entity* e : parts(*all[i])) e->set_active(i == in_hand);
    // The shotgun button shows only beside the handgun, and the handgun button beside either of
    // the others. The uzi button is left as it was authored, which is switched off.
    hud.to_shotgun->entity().set_active(in_hand == 0);
    hud.to_handgun->entity().set_active(in_hand != 0);
  }
  // These four are switched together for a weapon. The magazine, pocket and reward labels are not
  // listed because they hang under the ammo entity and go with it.
  static std::vector<engine::Entity*> parts(const content::WeaponHud& h) {
    return {h.crosshair, h.ammo, &h.fire->entity(), &h.reload->entity()};
  }
};

TEST_F(Hud, StartsWithTheHandgunInHand) {
  for (content::WeaponHud* h : weapons()) {
    // Asserted, not expected: the lines below follow these pointers.
    ASSERT_TRUE(h->crosshair && h->crosshair_anim && h->ammo && h->magazine && h->pocket &&
                h->reward && h->fire && h->reload);
    // The switch hides a weapon's display as one entity, so its labels must live inside it.
    for (engine::Label* l : {h->magazine, h->pocket, h->reward})
      EXPECT_EQ(l->entity().parent(), h->ammo) << l->entity().name;
  }
  for (engine::Entity* e : parts(hud.handgun)) EXPECT_TRUE(e->active_in_hierarchy()) << e->name;
  for (content::WeaponHud* h : {&hud.shotgun, &hud.uzi})
    for (engine::Entity* e : parts(*h)) EXPECT_FALSE(e->active_in_hierarchy()) << e->name;
  EXPECT_TRUE(hud.to_shotgun->entity().active_in_hierarchy());
  EXPECT_FALSE(hud.to_handgun->entity().active_in_hierarchy());
  EXPECT_FALSE(hud.to_uzi->entity().active_in_hierarchy());
  ASSERT_NE(hud.hitmarker, nullptr);
  EXPECT_FALSE(hud.hitmarker->active_in_hierarchy());
  EXPECT_EQ(hud.handgun.crosshair->name, "hgcrosshair");
  EXPECT_EQ(hud.shotgun.ammo->name, "sgammo");
  EXPECT_EQ(hud.uzi.reward->entity().name, "brainjuicereward");
}

TEST_F(Hud, EveryButtonNameFindsItsButton) {
  // `active` says whether the button can be pressed at the start, with the handgun in hand.
  struct Case {
    const char* path;
    engine::Button* button;
    bool active;
  };
  const Case cases[] = {
      {"sıkma", hud.handgun.fire, true},
      {"atesetme", hud.shotgun.fire, false},
      {"onpointerdown", hud.uzi.fire, false},
      {"tabanca/reload", hud.handgun.reload, true},
      {"pompali/reload", hud.shotgun.reload, false},
      {"uzi/reload", hud.uzi.reload, false},
      {"shotgundegistirme", hud.to_shotgun, true},
      {"silahdegistirme", hud.to_handgun, false},
      {"uzibutton", hud.to_uzi, false},
  };
  auto* ui = w.scene().system<engine::UiSystem>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The two lookups differ: buttons_named also finds buttons that are switched off, while
    // resolve gives only one that can be pressed. So "atesetme" is found by the first and yields
    // null from the second.
    EXPECT_EQ(engine::buttons_named(w.scene(), c.path), std::vector<engine::Button*>{c.button});
    std::string error;
    EXPECT_EQ(ui->resolve(c.path, &error), c.active ? c.button : nullptr) << error;
    // The player builder binds them; the screen leaves them to it.
    EXPECT_FALSE(c.button->on_click || c.button->on_press || c.button->on_release);
  }
  // "reload" alone means the weapon in hand's.
  EXPECT_EQ(engine::buttons_named(w.scene(), "reload"),
            (std::vector<engine::Button*>{hud.handgun.reload, hud.shotgun.reload, hud.uzi.reload}));
  // Three buttons share the name, and hold() leaves one of them active, which makes the bare name
  // clear: with weapon 1 it must be the shotgun's.
  for (int in_hand : {0, 1, 2}) {
    hold(in_hand);
    std::string error;
    EXPECT_EQ(ui->resolve("reload", &error), weapons()[in_hand]->reload) << error;
  }
}

bool inside(const engine::Entity& e, const engine::Entity& ancestor) {
  // The walk starts at the parent, so an entity does not count as inside itself; shown_under
  // compares with the root separately for that reason.
  for (const engine::Entity* at = e.parent(); at; at = at->parent())
    if (at == &ancestor) return true;
  return false;
}

// Phones held sideways, and desktop windows taller than wide, laid out by their shorter side.
const Vec2 kScreens[] = {{1280, 720}, {2400, 1080}, {720, 1280}, {1080, 2400}};

// The active labels and buttons at or under `root`.
std::vector<const engine::UiRect*> shown_under(const engine::Scene& scene,
                                               const engine::Entity& root) {
  std::vector<const engine::UiRect*> shown;
  for (const engine::UiRect* r : scene.all<engine::UiRect>()) {
    const engine::Entity& e = r->entity();
    // Only buttons and labels count. Backgrounds and other plain rectangles are left out, since
    // they may lie under everything.
    if ((&e == &root || inside(e, root)) && e.active_in_hierarchy() &&
        (e.get<engine::Button>() || e.get<engine::Label>()))
      shown.push_back(r);
  }
  return shown;
}

// Each of `shown` lies on the screen, and none covers another unless one holds the other.
void expect_apart_on_screen(const std::vector<const engine::UiRect*>& shown, Vec2 screen) {
  for (const engine::UiRect* r : shown) {
    const auto px = r->pixels(screen);
    EXPECT_TRUE(px.min.x >= 0 && px.min.y >= 0 && px.max.x <= screen.x && px.max.y <= screen.y)
        << engine::entity_path(r->entity()) << " leaves the screen";
  }
  // Starting j after i compares each pair once and never a rectangle with itself.
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const engine::Entity &a = shown[i]->entity(), &b = shown[j]->entity();
      // A label on its own button overlaps it by design.
      if (inside(a, b) || inside(b, a)) continue;
      const auto p = shown[i]->pixels(screen), q = shown[j]->pixels(screen);
      // One clear side is enough, and touching edges count as apart: spans 100 to 200 and 200 to
      // 300 do not overlap.
      const bool apart =
          p.max.x <= q.min.x || q.max.x <= p.min.x || p.max.y <= q.min.y || q.max.y <= p.min.y;
      EXPECT_TRUE(apart) << engine::entity_path(a) << " overlaps " << engine::entity_path(b);
    }
}

TEST_F(Hud, NothingCoversAnythingElseWhicheverWeaponIsInHand) {
  for (int in_hand : {0, 1, 2}) {
    hold(in_hand);
    // Gathered after hold(), because the list depends on what is active; it serves all the
    // screens, as only the pixels change with the size.
    const std::vector<const engine::UiRect*> shown =
        shown_under(w.scene(), *w.scene().find("Canvas"));
    for (Vec2 screen : kScreens) {
      SCOPED_TRACE("weapon " + std::to_string(in_hand) + " on " + std::to_string(screen.x) + "x" +
                   std::to_string(screen.y));
      expect_apart_on_screen(shown, screen);
      // Upright screens are checked for overlaps only. On the sideways ones a button must start in
      // the right half, at 640 or beyond on a 1280 wide screen.
      if (screen.x < screen.y) continue;
      for (const engine::UiRect* r : shown) {
        if (r->entity().get<engine::Button>()) {
          EXPECT_GE(r->pixels(screen).min.x, screen.x / 2)
              << engine::entity_path(r->entity()) << " is in the steering thumb's half";
        }
      }
    }
  }
}

TEST_F(Hud, TheDeathAndPauseScreensFitEveryScreen) {
  for (engine::Entity* screen_entity : {hud.death_screen, hud.pause_screen}) {
    screen_entity->set_active(true);
    const std::vector<const engine::UiRect*> shown = shown_under(w.scene(), *screen_entity);
    // Without this an empty list would pass the layout checks below unnoticed.
    EXPECT_GE(shown.size(), 2u) << screen_entity->name;
    for (Vec2 screen : kScreens) {
      SCOPED_TRACE(screen_entity->name + " on " + std::to_string(screen.x) + "x" +
                   std::to_string(screen.y));
      expect_apart_on_screen(shown, screen);
    }
    // Switched off again so that the death screen is not still up when the pause screen has its
    // turn.
    screen_entity->set_active(false);
  }
}

// Which clip of the element's animation plays now.
const engine::UiAnimation::Clip* clip_now(const engine::AnimController& anim) {
  // A state without a clip of its own gives null, and the animation is followed unchecked, so
  // callers make sure first that the entity has one.
  for (const auto& clip : anim.entity().get<engine::UiAnimation>()->clips)
    if (clip.state == anim.state()) return &clip;
  return nullptr;
}

TEST_F(Hud, MarksPulseOnTheirTriggersAndSettle) {
  auto* flash = hud.wallet->beyinsivisi1kazanildi->get<engine::AnimController>();
  ASSERT_NE(flash, nullptr);
  struct Case {
    engine::AnimController* anim;
    const char* trigger;
    const char* state;
    // The pulse must still play just before the shorter time and be over just after the longer
    // one.
    float min_seconds, max_seconds;
  };
  const Case cases[] = {
      {hud.handgun.crosshair_anim, "VURAMK", "vur", 0.12f, 0.2f},
      {hud.shotgun.crosshair_anim, "VURAMK", "vur", 0.12f, 0.2f},
      {hud.uzi.crosshair_anim, "VURAMK", "vur", 0.12f, 0.2f},
      {flash, "headshot", "headshot", 1.3f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    ASSERT_NE(c.anim->entity().get<engine::UiAnimation>(), nullptr);
    // Read from the controller, not written down, so the marks may rest in states of different
    // names.
    const std::string idle = c.anim->state();
    c.anim->set_trigger(c.trigger);
    // The controller is advanced by hand, without engine steps; this short advance lets the
    // trigger take effect.
    c.anim->advance(0.01f);
    EXPECT_EQ(c.anim->state(), c.state);
    ASSERT_NE(clip_now(*c.anim), nullptr);
    EXPECT_TRUE(clip_now(*c.anim)->visible);
    // With the 0.01 already spent this stops 0.01 short of the minimum: for a crosshair 0.01 +
    // 0.10 = 0.11 of 0.12 seconds.
    c.anim->advance(c.min_seconds - 0.02f);
    EXPECT_EQ(c.anim->state(), c.state) << "too short to see";
    // Brings the total to 0.01 past the maximum: 0.11 + 0.10 = 0.21 seconds for a crosshair, 1.51
    // for the reward flash.
    c.anim->advance(c.max_seconds - c.min_seconds + 0.02f);
    EXPECT_EQ(c.anim->state(), idle);
  }
  // The reward flash is seen only while it plays.
  ASSERT_NE(clip_now(*flash), nullptr);
  EXPECT_FALSE(clip_now(*flash)->visible);
}

TEST_F(Hud, TheDeathVeilTakesTheTouchesMeantForTheButtons) {
  // Laid out at the engine's own screen size, so that the touch lands on the button where the
  // engine places it.
  const auto px = hud.handgun.fire->entity().get<engine::UiRect>()->pixels(w.engine.screen_size());
  const Vec2 centre = (px.min + px.max) * 0.5f;
  // The press is read after a step with the finger down, then the finger is lifted and another
  // step run, so one tap does not reach into the next.
  auto tap = [&](int id) {
    w.engine.input().touch_down(id, centre);
    w.step();
    const bool pressed = hud.handgun.fire->pressed();
    w.engine.input().touch_up(id, centre);
    w.step();
    return pressed;
  };
  // Proves that the touch point hits the fire button, so the second tap can fail only because the
  // death screen is up.
  EXPECT_TRUE(tap(0));
  hud.death_screen->set_active(true);
  EXPECT_FALSE(tap(1));
}

}  // namespace
