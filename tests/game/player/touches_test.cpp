// What the player's touches do: the trigger branches, the contact branches, damage and death
// with their delayed effects.
#include <gtest/gtest.h>

#include <map>

#include "tests/game/player/player_rig.h"

namespace {

using testing_support::PlayerRig;

constexpr int kUnchanged = -1;

// A placed thing as the spawner leaves it: a root with a solid body, a touched trigger child
// carrying `tag` (and an animation controller, as a door has), and an inactive part.
struct Thing {
  engine::Entity* root;
  engine::Entity* touched;
  engine::Collider* body;
  engine::Collider* inactive_part;
};

Thing make_thing(PlayerRig& p, const std::string& tag) {
  engine::Scene& s = p.w.scene();
  Thing t;
  t.root = &s.create("thing");
  t.root->set_position({0, 0, 300});
  t.body = &t.root->create_child("body").add<engine::BoxCollider>();
  t.touched = &t.root->create_child("zone");
  t.touched->tag = tag;
  t.touched->add<engine::BoxCollider>().set_trigger(true);
  t.touched->add<engine::AnimController>();
  engine::Entity& part = t.root->create_child("part");
  t.inactive_part = &part.add<engine::BoxCollider>();
  part.set_active(false);
  s.flush_loads();
  return t;
}

struct BranchCase {
  std::string tag;
  std::string log_line;  // "" for none
  float hp;              // right after the call
  int locks;             // axis lock set after the call, or kUnchanged
  std::string trigger;   // trigger fired on the player's controller, "" for none
  bool destroys;         // the touched entity is removed at the end of the frame
  bool lets_through;     // every active collider under the touched thing's root is disabled
  std::string one_shot;  // clip played once on the player's source, "" for none
};

TEST(PlayerTriggers, EachTagRunsItsBranch) {
  const BranchCase cases[] = {
      {"sagel", "Damage", 90, kUnchanged, "carpma", false, false, ""},
      {"kapi", "kapinınyanındasın", 100, kUnchanged, "", false, true, "door"},
      {"kenar", "Kenara carptı", 100, kUnchanged, "carpma", false, true, ""},
      {"armorpack", "", 125, kUnchanged, "", true, false, "heal"},
      {"engel", "Ortaya carptı", 100, 118, "ziplama", false, true, "jump"},
      {"karsıduvar", "", 100, kUnchanged, "", false, false, ""},  // a wall only acts as a contact
      {"enemybody", "", 100, kUnchanged, "", false, false, ""},
  };
  for (const BranchCase& c : cases) {
    SCOPED_TRACE(c.tag);
    PlayerRig p;
    p.body->set_axis_locks(116);
    p.step();
    Thing t = make_thing(p, c.tag);
    const std::size_t lines = p.w.log.lines.size();
    p.player->on_trigger_enter(*t.touched->get<engine::Collider>());

    if (c.log_line.empty()) {
      EXPECT_EQ(p.w.log.lines.size(), lines);
    } else {
      EXPECT_EQ(p.w.log.count(c.log_line), 1);
    }
    EXPECT_EQ(p.player->currenthp, c.hp);
    EXPECT_EQ(p.body->axis_locks(), c.locks == kUnchanged ? 116 : c.locks);
    for (const char* trig : {"carpma", "ziplama"})
      EXPECT_EQ(p.anim->trigger_set(trig), c.trigger == trig) << trig;
    EXPECT_EQ(t.touched->get<engine::AnimController>()->trigger_set("kapiyıac"), c.tag == "kapi");
    EXPECT_EQ(p.player->kapiyanindami, c.tag == "kapi");
    EXPECT_EQ(t.body->enabled(), !c.lets_through);
    EXPECT_EQ(t.touched->get<engine::Collider>()->enabled(), !c.lets_through);
    EXPECT_TRUE(t.inactive_part->enabled()) << "inactive parts are left as they are";
    for (const char* clip : {"door", "heal", "jump"})
      EXPECT_EQ(p.one_shots(clip), c.one_shot == clip ? 1 : 0) << clip;

    engine::Ref<engine::Entity> touched = *t.touched;
    EXPECT_EQ(touched->tag, c.tag) << "a destroyed pick-up keeps its tag until the frame ends";
    p.step();
    EXPECT_EQ(!touched, c.destroys);
    EXPECT_TRUE(engine::Ref<engine::Entity>(*t.root)) << "only the pick-up itself is removed";
  }
}

TEST(PlayerTriggers, ArmourShowsTheRaisedHealthForOneTickAndItsEffectFor1_5s) {
  PlayerRig p;
  p.step();
  engine::Entity& pack = p.trigger("armorpack");
  p.player->on_trigger_enter(p.collider(pack));
  p.player->on_trigger_enter(p.collider(pack));  // a second touch before the removal counts too
  EXPECT_TRUE(p.armour_effect->active_self());
  p.step();
  EXPECT_EQ(p.health->text, "150");
  EXPECT_EQ(p.player->currenthp, 100) << "cut back to maxhp at the end of the tick";
  p.run_for(1.46f);
  EXPECT_TRUE(p.armour_effect->active_self());
  p.run_for(0.06f);
  EXPECT_FALSE(p.armour_effect->active_self());
}

// The tick asks for the running sound every frame; the jump stops it and its delayed call asks
// once more a second later: the one frame with two requests.
TEST(PlayerTriggers, ObstacleJumpStopsTheRunningSoundAndAsksForItASecondLater) {
  PlayerRig p;
  p.step();
  auto* source = p.entity->get<engine::AudioSource>();
  ASSERT_TRUE(source->playing());
  Thing t = make_thing(p, "engel");
  const double jumped = p.w.engine.time().now;
  p.player->on_trigger_enter(*t.touched->get<engine::Collider>());
  EXPECT_FALSE(source->playing());
  p.run_for(1.2f);
  std::map<double, int> plays;
  for (const auto& e : p.audio.entries())
    if (e.kind == engine::AudioDevice::Kind::Play && e.time > jumped) ++plays[e.time];
  std::vector<double> doubled;
  for (auto [time, n] : plays)
    if (n > 1) doubled.push_back(time - jumped);
  ASSERT_EQ(doubled.size(), 1u);
  EXPECT_NEAR(doubled[0], 1.0, PlayerRig::kStep);
  EXPECT_TRUE(source->playing());
}

TEST(PlayerContacts, ObstacleStopsAndTheJumpAndWallReplaceTheLockSet) {
  PlayerRig p;
  p.body->set_axis_locks(116);
  p.step();
  Thing obstacle = make_thing(p, "engel");
  engine::Entity& wall = p.trigger("karsıduvar");
  engine::Entity& untagged = p.trigger("");
  engine::Collider& solid = *obstacle.touched->get<engine::Collider>();

  p.player->on_contact_enter(p.collider(untagged));
  EXPECT_EQ(p.body->axis_locks(), 116);
  p.player->on_contact_enter(solid);
  EXPECT_EQ(p.body->axis_locks(), 10);
  p.player->YatayHareketAktiflestir();
  EXPECT_EQ(p.body->axis_locks(), 116);
  p.player->on_contact_stay(solid);
  EXPECT_EQ(p.body->axis_locks(), 10);
  p.player->on_trigger_enter(solid);
  EXPECT_EQ(p.body->axis_locks(), 118);
  p.player->on_contact_exit(solid);
  EXPECT_EQ(p.body->axis_locks(), 10);
  p.player->on_contact_enter(p.collider(wall));
  EXPECT_EQ(p.body->axis_locks(), 122);
  EXPECT_TRUE(p.player->öldümü);
}

struct WallCase {
  const char* name;
  bool armour_first;   // an armour pick-up before the wall
  int frames_between;  // frame ends between them (each cuts health back to maxhp)
  bool dies;
  float hp;
};

TEST(PlayerContacts, AWallKillsUnlessHealthIsAbove100ThatFrame) {
  const WallCase cases[] = {
      {"full health", false, 0, true, 0},
      {"armour in the same frame", true, 0, false, 25},
      {"armour a frame earlier", true, 1, true, 0},
  };
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerRig p;
    p.body->set_axis_locks(116);
    p.step();
    if (c.armour_first) p.player->on_trigger_enter(p.collider(p.trigger("armorpack")));
    p.step(c.frames_between);
    p.player->on_contact_enter(p.collider(p.trigger("karsıduvar")));
    EXPECT_EQ(p.player->öldümü, c.dies);
    EXPECT_EQ(p.player->currenthp, c.hp);
    EXPECT_EQ(p.body->axis_locks(), 122) << "frozen even when it survives";
    EXPECT_TRUE(p.anim->get_bool("duvaracarpma"));
    EXPECT_TRUE(p.overlay->active_self());
  }
}

TEST(PlayerDeath, AHandAt10HealthKillsAndTheDeathScreenFollowsASecondLater) {
  PlayerRig p;
  p.step();
  p.player->currenthp = 10;
  p.player->on_trigger_enter(p.collider(p.trigger("sagel")));
  EXPECT_EQ(p.player->currenthp, 0);
  EXPECT_TRUE(p.player->öldümü);
  EXPECT_EQ(p.body->axis_locks(), 122);
  EXPECT_TRUE(p.anim->get_bool("duvaracarpma"));
  EXPECT_TRUE(p.overlay->active_self());
  p.run_for(0.98f);
  EXPECT_FALSE(p.death_screen->active_self());
  p.run_for(0.04f);
  EXPECT_TRUE(p.death_screen->active_self());
  EXPECT_TRUE(p.overlay->active_self());
  p.run_for(0.2f);
  EXPECT_FALSE(p.overlay->active_self()) << "hidden 1.2 s after the hit";
}

// Dead, the player still takes hits; each one repeats the death, and each one's delayed calls
// run when they fall due, the earlier ones hiding what a later hit showed.
TEST(PlayerDeath, DeathRepeatsWhileDeadWithEachDelayedCallRunning) {
  PlayerRig p;
  p.step();
  p.player->currenthp = 10;
  engine::Entity& hand = p.trigger("sagel");
  p.player->on_trigger_enter(p.collider(hand));  // t = 0
  p.run_for(0.5f);
  p.player->on_trigger_enter(p.collider(hand));  // t = 0.5
  EXPECT_EQ(p.player->currenthp, 0);
  EXPECT_TRUE(p.player->öldümü);
  EXPECT_EQ(p.w.log.count("Damage"), 2);

  p.run_for(0.54f);  // t = 1.04: the first hit's death screen
  EXPECT_TRUE(p.death_screen->active_self());
  p.death_screen->set_active(false);
  p.run_for(0.2f);  // t = 1.24: the first hit's overlay hide, though the second showed it
  EXPECT_FALSE(p.overlay->active_self());
  p.overlay->set_active(true);
  EXPECT_FALSE(p.death_screen->active_self());
  p.run_for(0.3f);  // t = 1.54: the second hit's death screen
  EXPECT_TRUE(p.death_screen->active_self());
  EXPECT_TRUE(p.overlay->active_self());
  p.run_for(0.2f);  // t = 1.74: the second hit's overlay hide
  EXPECT_FALSE(p.overlay->active_self());
  EXPECT_GT(p.w.log.count("öldün"), 50);
}

}  // namespace
