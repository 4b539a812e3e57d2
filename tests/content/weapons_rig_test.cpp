// The weapons as the run scene authors them: under the camera with the handgun in hand, every
// field the scene sets, the buttons reaching their weapons, and the switching between them.
#include <gtest/gtest.h>

#include <string>

#include "content/weapons/weapons.h"
#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_system.h"
#include "game/enemies/balta.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/pompaliates.h"
#include "game/weapons/silahlar.h"
#include "game/weapons/tabancamk.h"
#include "game/weapons/uzicontroller.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/content/weapons_scene.h"

namespace {

// Checks the authored weapons in two ways: by comparing each reference and starting value with the
// entity it should name, and by pressing the real buttons and watching ammunition, animation
// states and effects. WeaponsScene supplies the world, the player, the camera, the three guns and
// the lookups by name; crosshair() adds the search for the animation controller beneath a canvas
// entity. The firing tests follow one course: press, step, check the round spent, then reload and
// run past the reload time before checking the magazine and pocket.
struct WeaponsRig : testing_support::WeaponsScene {
  engine::AnimController* crosshair(const char* name) {
    return canvas(name)->get_in_children<engine::AnimController>();
  }
};

TEST_F(WeaponsRig, TheWeaponsHangUnderTheCameraWithTheHandgunInHand) {
  EXPECT_EQ(handgun->tag, "tabanca");
  EXPECT_TRUE(handgun->active_in_hierarchy());
  EXPECT_FALSE(shotgun->active_self());
  EXPECT_FALSE(uzi->active_self());
  // In the lower right of the view, ahead of the near plane.
  for (engine::Entity* gun : {handgun, shotgun, uzi}) {
    // The position is relative to the camera, so positive X is right, negative Y is below the
    // centre and positive Z is ahead.
    const engine::Vec3 p = gun->local_position();
    EXPECT_GT(p.x, 0) << gun->name;
    EXPECT_LT(p.y, 0) << gun->name;
    EXPECT_GT(p.z, 3 * camera->get<engine::Camera>()->near_plane) << gun->name;
    auto* anim = gun->get<engine::AnimController>();
    ASSERT_NE(anim, nullptr) << gun->name;
    EXPECT_NE(gun->get<engine::AudioSource>(), nullptr) << gun->name;
    engine::Entity* effect = gun->find("effect");
    ASSERT_NE(effect, nullptr) << gun->name;
    EXPECT_FALSE(effect->active_self()) << gun->name;
  }
  for (const char* light : {"handgun/handgunshotlight", "shotgun/shotgunshotlight"}) {
    ASSERT_NE(camera->find(light), nullptr) << light;
    EXPECT_FALSE(camera->find(light)->active_self()) << light;
  }
  // Two of the player's fields, ammo and handgun, hold the same entity at the start.
  EXPECT_EQ(player->ammo.get(), handgun);
  EXPECT_EQ(player->handgun.get(), handgun);
  EXPECT_EQ(player->shottgun.get(), shotgun);
  EXPECT_EQ(player->pompalialma, "pick_up");
  // The axe rides with the view too.
  engine::Entity* axe = camera->find("balta");
  ASSERT_NE(axe, nullptr);
  EXPECT_NE(axe->get<game::balta>(), nullptr);
}

TEST_F(WeaponsRig, EveryFieldTheSceneSetsIsSet) {
  auto* cam = camera->get<engine::Camera>();
  engine::Entity* wallet = canvas("top");
  // Compared by address below, so this call must return the very entity the weapons were given; a
  // template built anew on each call would fail all three checks.
  engine::Entity& blood = content::blood_template(w.engine);

  auto& h = *handgun->get<game::tabancamk>();
  EXPECT_EQ(h.cam.get(), cam);
  EXPECT_EQ(h.txt.get(), label("hgammo/mermi"));
  EXPECT_EQ(h.txt2.get(), label("hgammo/cep"));
  EXPECT_EQ(h.brainjuicereward.get(), label("hgammo/brainjuicereward"));
  EXPECT_EQ(h.crosshairAnim.get(), crosshair("hgcrosshair"));
  EXPECT_EQ(h.effect.get(), handgun->find("effect"));
  EXPECT_EQ(h.handgunshotlight.get(), handgun->find("handgunshotlight"));
  EXPECT_EQ(h.bloodtemplate.get(), &blood);
  EXPECT_EQ(h.top.get(), wallet);
  EXPECT_EQ(h.hgses.get(), handgun->get<engine::AudioSource>());
  EXPECT_EQ(h.hgses->clip, "handgun");
  EXPECT_FALSE(h.handgunsound.empty());
  EXPECT_GE(h.reloadcooldown, 1.3f);
  EXPECT_EQ(h.cebimizdekimermisayısı, content::weapon_rig::kHandgunPocket);
  // The callback for the end of the reload must point back at this same component, or the reload
  // would finish on something else.
  EXPECT_EQ(h.reloadbitince.target(), &h);

  auto& s = *shotgun->get<game::pompaliates>();
  EXPECT_EQ(s.cam.get(), cam);
  EXPECT_EQ(s.mermi.get(), label("sgammo/mermi"));
  EXPECT_EQ(s.toplammermi.get(), label("sgammo/cep"));
  EXPECT_EQ(s.brainjuicereward.get(), label("sgammo/brainjuicereward"));
  EXPECT_EQ(s.hitmarker.get(), canvas("hitmarker"));
  EXPECT_FALSE(canvas("hitmarker")->active_self());
  EXPECT_EQ(s.effect.get(), shotgun->find("effect"));
  EXPECT_EQ(s.shotgunshotlight.get(), shotgun->find("shotgunshotlight"));
  ASSERT_TRUE(s.reloadSound);
  // Inactive and set to play on activation, so switching the entity on is what starts the sound;
  // left active, it could not be started that way.
  EXPECT_FALSE(s.reloadSound->active_self());
  EXPECT_TRUE(s.reloadSound->get<engine::AudioSource>()->play_on_activate);
  EXPECT_FALSE(s.reloadSound->get<engine::AudioSource>()->clip.empty());
  EXPECT_EQ(s.bloodtemplate.get(), &blood);
  EXPECT_EQ(s.top.get(), wallet);
  EXPECT_GE(s.reloadtime, 2.3f);

  auto& u = *uzi->get<game::uzicontroller>();
  EXPECT_EQ(u.cam.get(), cam);
  EXPECT_EQ(u.olanmermitext.get(), label("uziammo/mermi"));
  EXPECT_EQ(u.maxmermitext.get(), label("uziammo/cep"));
  EXPECT_EQ(u.brainjuicereward.get(), label("uziammo/brainjuicereward"));
  EXPECT_EQ(u.crosshairAnim.get(), crosshair("uzicrosshair"));
  EXPECT_EQ(u.effect.get(), uzi->find("effect"));
  EXPECT_EQ(u.audios.get(), uzi->get<engine::AudioSource>());
  EXPECT_EQ(u.shot, "uzi");
  EXPECT_EQ(u.bloodtemplate.get(), &blood);
  EXPECT_EQ(u.top.get(), wallet);
  EXPECT_GE(u.reloadtime, 2.18f);
  EXPECT_GT(u.shottime, 0);
  EXPECT_EQ(u.cebimdekitoplammermi, content::weapon_rig::kUziPocket);
  EXPECT_EQ(u.reloadbitince.target(), &u);

  auto& sw = *player->entity().get<game::silahlar>();
  // Pairs each switcher field with the entity found independently by canvas path or by button
  // name, so a field wired to the wrong weapon shows up by name.
  const std::pair<engine::Ref<engine::Entity>, engine::Entity*> refs[] = {
      {sw.handgun, handgun},
      {sw.shotgun, shotgun},
      {sw.uzi, uzi},
      {sw.hgcrosshair, canvas("hgcrosshair")},
      {sw.sgcrosshair, canvas("sgcrosshair")},
      {sw.uzicrosshair, canvas("uzicrosshair")},
      {sw.hgammo, canvas("hgammo")},
      {sw.sgammo, canvas("sgammo")},
      {sw.uziammo, canvas("uziammo")},
      {sw.handgunshotbutton, &ui().resolve("sıkma", nullptr)->entity()},
      {sw.shotgunbutton, &ui().resolve("shotgundegistirme", nullptr)->entity()},
      {sw.handgunreload, &ui().resolve("tabanca/reload", nullptr)->entity()},
  };
  for (const auto& [ref, entity] : refs) {
    // Checked first because an unset field and a failed lookup are both null and would compare
    // equal.
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(ref.get(), entity) << entity->name;
  }
  // These belong to the weapons not in hand, or lead back to the handgun, so they start hidden
  // while the handgun's own buttons show.
  for (const auto* ref : {&sw.shotgunshotbutton, &sw.uzishotbutton, &sw.shotgunreload,
                          &sw.uzireload, &sw.handgunbutton, &sw.uzibutton}) {
    ASSERT_TRUE(*ref);
    EXPECT_FALSE((*ref)->active_self()) << (*ref)->name;
  }
  ASSERT_TRUE(sw.shotgunses);
  EXPECT_FALSE(sw.shotgunses->active_self());
  EXPECT_TRUE(sw.shotgunses->get<engine::AudioSource>()->play_on_activate);
}

TEST_F(WeaponsRig, TheHandgunFiresAsTheFingerGoesDownAndReloadsFromItsButton) {
  auto& h = *handgun->get<game::tabancamk>();
  auto* anim = handgun->get<engine::AnimController>();
  // The counts below all follow from this start: 8 rounds, 7 after one shot, 8 again after the
  // reload.
  ASSERT_EQ(h.olanmermi, 8);
  ASSERT_TRUE(ui().press("sıkma"));
  w.step();
  EXPECT_EQ(h.olanmermi, 7) << "the press fires, before any release";
  EXPECT_TRUE(h.effect->active_self());
  EXPECT_TRUE(h.handgunshotlight->active_self());
  // The round is spent in the step after the press, but the animation state is read only after one
  // more.
  w.step();
  EXPECT_EQ(anim->state(), "ates");
  ASSERT_TRUE(ui().release("sıkma"));
  w.run_for(1);
  EXPECT_EQ(h.olanmermi, 7) << "the release fires nothing";
  EXPECT_FALSE(h.effect->active_self());
  EXPECT_EQ(anim->state(), "bekle");

  click("tabanca/reload");
  // On the handgun canfire is true while firing is blocked and false when it is free, the reverse
  // of the uzi's field of the same name.
  EXPECT_TRUE(h.canfire) << "the reload blocks the fire button";
  w.step();
  EXPECT_EQ(anim->state(), "reload");
  w.run_for(1.4f);
  EXPECT_EQ(h.olanmermi, 8);
  // The pocket pays only for what was missing: 8 - 7 is one round, so it drops by one and not by a
  // whole magazine.
  EXPECT_EQ(h.cebimizdekimermisayısı, content::weapon_rig::kHandgunPocket - 1);
  EXPECT_FALSE(h.canfire) << "the end of the reload frees the fire button";
  EXPECT_EQ(anim->state(), "bekle");
  click("sıkma");
  EXPECT_EQ(h.olanmermi, 7);
}

TEST_F(WeaponsRig, AnEmptyMagazineTakesTheFullReload) {
  auto& h = *handgun->get<game::tabancamk>();
  auto* anim = handgun->get<engine::AnimController>();
  h.olanmermi = 0;
  w.step();
  click("tabanca/reload");
  w.step();
  // An empty magazine plays "reload0", whereas the test above, with 7 rounds left, gets "reload".
  EXPECT_EQ(anim->state(), "reload0");
  w.run_for(1.4f);
  EXPECT_EQ(h.olanmermi, 8);
  EXPECT_FALSE(h.canfire);
}

TEST_F(WeaponsRig, TheShotgunComesToHandWhenOwnedAndFiresFromItsButton) {
  // The same button is clicked before and after ownership is granted, so the first click shows
  // that the flag, and not the button, holds the switch back.
  click("shotgundegistirme");
  EXPECT_TRUE(handgun->active_self()) << "not owned yet";
  player->pompalivarmi = true;
  click("shotgundegistirme");
  EXPECT_FALSE(handgun->active_self());
  EXPECT_TRUE(shotgun->active_self());
  auto& s = *shotgun->get<game::pompaliates>();
  auto& sw = *player->entity().get<game::silahlar>();
  // The rack sound is not expected at once: the switcher turns its entity on some time after the
  // click, and 0.45 seconds covers that wait.
  w.run_for(0.45f);
  EXPECT_TRUE(sw.shotgunses->active_in_hierarchy()) << "the rack a moment after the switch";
  ASSERT_EQ(s.olanmermii, 5);
  ASSERT_TRUE(ui().press("atesetme"));
  w.step();
  EXPECT_EQ(s.olanmermii, 4);
  EXPECT_TRUE(s.reloadSound->active_self());
  EXPECT_TRUE(s.effect->active_self());
  w.step();
  EXPECT_EQ(shotgun->get<engine::AnimController>()->state(), "sekme");
  ASSERT_TRUE(ui().release("atesetme"));
  // A known pocket makes the cost plain: 4 of 5 rounds are left, so the reload takes one and 10
  // becomes 9.
  s.cebimdekimermisayisi = 10;
  click("pompali/reload");
  // Longer than the reload time, which the field test above requires to be at least 2.3 seconds.
  w.run_for(2.4f);
  EXPECT_EQ(s.olanmermii, 5);
  EXPECT_EQ(s.cebimdekimermisayisi, 9);

  click("silahdegistirme");
  EXPECT_TRUE(handgun->active_self());
  EXPECT_FALSE(shotgun->active_self());
}

TEST_F(WeaponsRig, TheUziFiresWhileItsButtonIsHeldAndReloadsFromItsButton) {
  player->uzivarmi = true;
  // With only the uzi owned, the button that brings the shotgun in the test above brings the uzi
  // instead.
  click("shotgundegistirme");
  ASSERT_TRUE(uzi->active_self());
  w.step();  // its first frame in hand starts it
  auto& u = *uzi->get<game::uzicontroller>();
  ASSERT_EQ(u.olanmermi, 25);
  ASSERT_TRUE(ui().press("onpointerdown"));
  w.run_for(0.5f);
  // The number is measured rather than fixed, since it depends on how shots fall on frames; 4 to 6
  // in half a second is roughly one every 0.1 seconds. The checks after the release and the reload
  // reuse it.
  const int fired = 25 - u.olanmermi;
  EXPECT_GE(fired, 4);
  EXPECT_LE(fired, 6);
  ASSERT_TRUE(ui().release("onpointerdown"));
  w.run_for(0.5f);
  EXPECT_EQ(25 - u.olanmermi, fired) << "released, it stops";
  EXPECT_EQ(uzi->get<engine::AnimController>()->state(), "bekle");

  click("uzi/reload");
  // Here false means blocked, and the end of the reload sets it back to true.
  EXPECT_FALSE(u.canfire);
  w.step();
  EXPECT_EQ(uzi->get<engine::AnimController>()->state(), "reload");
  w.run_for(2.3f);
  EXPECT_EQ(u.olanmermi, 25);
  // If 5 rounds were fired, 20 are left, the reload brings the magazine back to 25 and the pocket
  // loses those 5.
  EXPECT_EQ(u.cebimdekitoplammermi, content::weapon_rig::kUziPocket - fired);
  EXPECT_TRUE(u.canfire) << "the end of the reload lets it fire again";
}

}  // namespace
