// The run's weapons where something cuts across them: a reload cut short by a switch, a death or
// the revive; the buttons pressed in the second between a death and its death screen; the first
// moments of a weapon that has not been in hand yet; and the uzi's rate of fire at the frame
// rates the game runs at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/tuning/tuning.h"
#include "tests/content/weapons_scene.h"

namespace {

using Interruption = std::pair<const char*, std::function<void(testing_support::WeaponsScene&)>>;

struct RunWeapons : testing_support::WeaponsScene {
  void die() {
    player->damage(200);
    w.step();
  }
  void revive() {
    player->videoizlendi();
    w.step();
  }
  engine::AnimController& anim_of(engine::Entity* weapon) {
    return *weapon->get<engine::AnimController>();
  }
};

// Whatever cut the handgun's reload, it comes back to hand as a finished reload leaves it: at
// rest, unblocked, and firing at the first press; only the bullets stay where the cut left them.
TEST_F(RunWeapons, TheHandgunComesBackReadyWhateverCutItsReload) {
  const Interruption cases[] = {
      {"switched away during the wait",
       [](testing_support::WeaponsScene& t) {
         t.player->pompalivarmi = true;
         t.click("shotgundegistirme");
         t.w.run_for(0.3f);
         t.click("silahdegistirme");
       }},
      {"killed during the wait, then revived",
       [](testing_support::WeaponsScene& t) {
         t.player->damage(200);
         t.w.run_for(1.2f);  // the death screen is up
         t.player->videoizlendi();
         t.w.step();
       }},
  };
  for (const auto& [what, cut] : cases) {
    SCOPED_TRACE(what);
    load();
    click("sıkma");
    w.run_for(0.5f);
    ASSERT_EQ(h().olanmermi, 7);
    click("tabanca/reload");
    ASSERT_TRUE(h().canfire);
    w.run_for(0.4f);
    ASSERT_EQ(anim_of(handgun).state(), "reload");
    cut(*this);
    ASSERT_TRUE(handgun->active_in_hierarchy());
    EXPECT_FALSE(h().canfire);
    EXPECT_FALSE(anim_of(handgun).get_bool("reload"));
    EXPECT_EQ(anim_of(handgun).state(), "bekle");
    EXPECT_EQ(h().olanmermi, 7);
    EXPECT_EQ(h().cebimizdekimermisayısı, game::tuning::get_int("tabancamk.pocket"));
    click("sıkma");
    EXPECT_EQ(h().olanmermi, 6);
    // And its next reload runs as any other.
    w.run_for(1.5f);
    click("tabanca/reload");
    w.run_for(1.4f);
    EXPECT_EQ(h().olanmermi, 8);
    EXPECT_FALSE(h().canfire);
  }
}

// The uzi stays in hand through a death; the revive, which puts the handgun in hand, cuts its
// reload as a switch does.
TEST_F(RunWeapons, TheUziComesBackReadyWhateverCutItsReload) {
  const Interruption cases[] = {
      {"switched away during the wait",
       [](testing_support::WeaponsScene& t) { t.click("silahdegistirme"); }},
      {"killed during the wait and revived",
       [](testing_support::WeaponsScene& t) {
         t.player->damage(200);
         t.w.run_for(0.5f);
         t.player->videoizlendi();
         t.w.step();
       }},
  };
  for (const auto& [what, cut] : cases) {
    SCOPED_TRACE(what);
    load();
    player->uzivarmi = true;
    click("shotgundegistirme");
    ASSERT_TRUE(ui().press("onpointerdown"));
    w.run_for(0.25f);
    ASSERT_TRUE(ui().release("onpointerdown"));
    w.step();
    const int left = u().olanmermi;
    ASSERT_LT(left, 25);
    click("uzi/reload");
    ASSERT_FALSE(u().canfire);
    w.run_for(0.5f);
    cut(*this);
    ASSERT_FALSE(uzi->active_self());
    w.run_for(2.5f);  // past the reload's wait
    click("shotgundegistirme");
    ASSERT_TRUE(uzi->active_in_hierarchy());
    EXPECT_TRUE(u().canfire);
    EXPECT_FALSE(anim_of(uzi).get_bool("reload"));
    EXPECT_EQ(anim_of(uzi).state(), "bekle");
    EXPECT_EQ(u().olanmermi, left);
    EXPECT_EQ(u().cebimdekitoplammermi, game::tuning::get_int("uzicontroller.pocket"));
    ASSERT_TRUE(ui().press("onpointerdown"));
    w.step();
    EXPECT_EQ(u().olanmermi, left - 1);
    ASSERT_TRUE(ui().release("onpointerdown"));
    w.step();
  }
}

// In the second before the death screen the weapon buttons are still on screen; a dead player's
// switch and reload buttons do nothing, and the revive still puts the handgun in hand.
TEST_F(RunWeapons, ADeadPlayersSwitchAndReloadButtonsDoNothing) {
  player->pompalivarmi = true;
  click("sıkma");
  w.step();
  ASSERT_EQ(h().olanmermi, 7);
  die();
  ASSERT_FALSE(handgun->active_self());

  click("shotgundegistirme");
  w.run_for(0.5f);
  EXPECT_FALSE(shotgun->active_self()) << "the hidden shotgun stays out of view";
  EXPECT_FALSE(handgun->active_self());
  auto& switching = *player->entity().get<game::silahlar>();
  EXPECT_FALSE(switching.shotgunses->active_self()) << "and its rack is not heard";
  EXPECT_TRUE(shown("shotgundegistirme"));
  EXPECT_FALSE(shown("silahdegistirme"));

  const int lines = w.log.count("reloading...");
  click("tabanca/reload");
  EXPECT_EQ(w.log.count("reloading..."), lines);
  EXPECT_FALSE(h().canfire);
  EXPECT_FALSE(anim_of(handgun).get_bool("reload"));

  w.run_for(0.6f);
  ASSERT_TRUE(player->ölümekrani->active_self());
  revive();
  EXPECT_TRUE(handgun->active_self());
  EXPECT_FALSE(shotgun->active_self());
  EXPECT_TRUE(shown("sıkma"));
  EXPECT_TRUE(shown("shotgundegistirme"));
  EXPECT_TRUE(canvas("hgammo")->active_self());
  click("sıkma");
  EXPECT_EQ(h().olanmermi, 6) << "the handgun was never blocked";
  EXPECT_EQ(h().cebimizdekimermisayısı, game::tuning::get_int("tabancamk.pocket"));
}

// With the uzi in hand at the death: the uzi stays in view, and neither the handgun's switch
// nor the uzi's reload reaches it or the hidden handgun.
TEST_F(RunWeapons, ADeadPlayerWithTheUziInHandSwitchesAndReloadsNothing) {
  player->uzivarmi = true;
  click("shotgundegistirme");
  ASSERT_TRUE(ui().press("onpointerdown"));
  w.run_for(0.25f);
  ASSERT_TRUE(ui().release("onpointerdown"));
  const int left = u().olanmermi;
  die();
  click("silahdegistirme");
  EXPECT_FALSE(handgun->active_self());
  EXPECT_TRUE(uzi->active_self());
  EXPECT_TRUE(shown("uzi/reload"));
  click("uzi/reload");
  EXPECT_EQ(w.log.count("reloading...."), 0);
  EXPECT_TRUE(u().canfire);
  w.run_for(2.5f);
  EXPECT_EQ(u().olanmermi, left);
  revive();
  EXPECT_TRUE(handgun->active_self());
  EXPECT_FALSE(uzi->active_self());
}

// A finger lifts off the switch as another comes down on the fire button, in one frame: the
// shotgun, never in hand before, fires from its full magazine at once.
TEST_F(RunWeapons, AFireTapInTheFrameOfTheFirstSwitchToTheShotgunFires) {
  player->pompalivarmi = true;
  engine::Input& in = w.engine.input();
  const engine::Vec2 to_shotgun = centre_of("shotgundegistirme");
  const engine::Vec2 fire = centre_of("pompali/atesetme");
  in.touch_down(0, to_shotgun);
  w.step();
  in.touch_up(0, to_shotgun);
  in.touch_down(1, fire);
  w.step();
  ASSERT_TRUE(shotgun->active_self());
  EXPECT_EQ(s().olanmermii, 4);
  in.touch_up(1, fire);
  w.step();
  EXPECT_EQ(label("sgammo/mermi")->text, "4");
}

// The uzi's display shows its magazine and pocket from the frame it first comes to hand.
TEST_F(RunWeapons, TheUzisLabelsAreRightBeforeItHasBeenInHand) {
  EXPECT_EQ(label("uziammo/mermi")->text, "25");
  EXPECT_EQ(label("uziammo/cep")->text,
            std::to_string(game::tuning::get_int("uzicontroller.pocket")));
  player->uzivarmi = true;
  ASSERT_TRUE(ui().click("shotgundegistirme"));
  w.step();
  ASSERT_TRUE(canvas("uziammo")->active_self());
  EXPECT_EQ(label("uziammo/mermi")->text, "25");
  EXPECT_EQ(label("uziammo/cep")->text,
            std::to_string(game::tuning::get_int("uzicontroller.pocket")));
}

// Held down, the uzi fires ten shots a second at each frame rate the game runs at.
TEST_F(RunWeapons, TheUziFiresTenShotsASecondAtEachFrameRate) {
  player->uzivarmi = true;
  click("shotgundegistirme");
  for (int fps : {30, 50, 60, 120}) {
    SCOPED_TRACE(fps);
    u().olanmermi = 25;
    std::vector<double> shots;
    ASSERT_TRUE(ui().press("onpointerdown"));
    for (int frame = 0; frame < 2 * fps; ++frame) {
      const int before = u().olanmermi;
      w.engine.step(1.0f / static_cast<float>(fps));
      if (u().olanmermi < before) shots.push_back(w.engine.time().now);
    }
    ASSERT_TRUE(ui().release("onpointerdown"));
    w.engine.step(1.0f / static_cast<float>(fps));
    ASSERT_GE(shots.size(), 10u);
    const double rate = static_cast<double>(shots.size() - 1) / (shots.back() - shots.front());
    EXPECT_NEAR(rate, 10, 0.2);
  }
}

}  // namespace
