// Which weapon is in hand, and everything of its screen that comes with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/weapons/weapon_rig.h"

namespace {

using testing_support::WeaponRig;

// The pattern of active entities, in the switching table's order.
std::string pattern(const game::silahlar& s) {
  // Six groups of three, each in the order handgun, shotgun, uzi, so the constants below read
  // three digits at a time; a change of order here must be made in all of them.
  std::string out;
  for (const engine::Ref<engine::Entity>* e :
       {&s.handgun, &s.shotgun, &s.uzi, &s.hgammo, &s.sgammo, &s.uziammo, &s.hgcrosshair,
        &s.sgcrosshair, &s.uzicrosshair, &s.handgunbutton, &s.shotgunbutton, &s.uzibutton,
        &s.handgunshotbutton, &s.shotgunshotbutton, &s.uzishotbutton, &s.handgunreload,
        &s.shotgunreload, &s.uzireload})
    out += (*e)->active_self() ? '1' : '0';
  return out;
}

// In the fourth group, the switch buttons, the set digit is the way out and not the weapon in
// hand: the handgun shows the shotgun's button (010), the shotgun and the uzi show the handgun's
// (100).
constexpr const char* kHandgun = "100100100010100100";
constexpr const char* kShotgun = "010010010100010010";
constexpr const char* kUzi = "001001001100001001";

TEST(Switching, StartsWithTheHandgunInHand) {
  WeaponRig r;
  r.start();
  EXPECT_EQ(pattern(*r.switching), kHandgun);
}

TEST(Switching, TheSwitchButtonLeadsToTheShotgunBeforeTheUzi) {
  struct Case {
    bool shotgun, uzi;
    const char* after;
  };
  for (const Case& c : {Case{false, false, kHandgun}, Case{true, false, kShotgun},
                        Case{false, true, kUzi}, Case{true, true, kShotgun}}) {
    SCOPED_TRACE(std::to_string(c.shotgun) + std::to_string(c.uzi));
    WeaponRig r;
    r.player->pompalivarmi = c.shotgun;
    r.player->uzivarmi = c.uzi;
    r.start();
    r.switching->shotgundegistirme();
    EXPECT_EQ(pattern(*r.switching), c.after);
    // Runs in the first case too, where the handgun is still in hand, so the call must also hold
    // with nothing to put away.
    r.switching->silahdegistirme();
    EXPECT_EQ(pattern(*r.switching), kHandgun);
  }
}

TEST(Switching, EverySwitchToTheShotgunRacksItsSoundFourTenthsLater) {
  WeaponRig r;
  r.player->pompalivarmi = true;
  r.start();
  engine::Entity& sound = *r.switching->shotgunses;
  sound.set_active(true);
  r.switching->shotgundegistirme();
  r.step();
  EXPECT_FALSE(sound.active_self());  // cleared at the first pass
  r.run_for(0.08f);
  r.switching->silahdegistirme();
  r.run_for(0.1f);
  r.switching->shotgundegistirme();  // 0.2 s after the first
  // Brings the clock to 0.38 s, just short of the first switch's 0.4 s; that wait has outlived the
  // return to the handgun.
  r.run_for(0.18f);
  EXPECT_FALSE(sound.active_self());
  r.run_for(0.04f);  // 0.42 s after the first
  EXPECT_TRUE(sound.active_self());
  // At 0.82 s the second switch's wait, due at 0.6 s, is over too and must leave the sound on.
  r.run_for(0.4f);
  EXPECT_TRUE(sound.active_self());
}

TEST(Switching, AWeaponKeepsItsMagazineAndPocketWhileAway) {
  WeaponRig r;
  r.player->pompalivarmi = true;
  r.start();
  r.handgun->sıkma();
  r.switching->shotgundegistirme();
  r.run_for(1);
  r.switching->silahdegistirme();
  r.step();
  EXPECT_EQ(r.handgun->olanmermi, 7);
  EXPECT_EQ(r.handgun->cebimizdekimermisayısı, 20);
  EXPECT_EQ(r.handgun->txt->text, "7");
}

}  // namespace
