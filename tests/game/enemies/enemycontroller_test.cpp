// The zombie: walking along +Z, the forward ray for the player and the door, death repeating
// until the removal, the head hit, knee hits, and the earliest of several removals winning.
#include <gtest/gtest.h>

#include "engine/audio/clip_library.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/physics/collider.h"
#include "tests/game/enemies/zombie_rig.h"

namespace {

using testing_support::ZombieRig;

// Frames of an exact binary fraction of a second, so removal times fall between known frames.
constexpr float kDt = 0.125f;

struct Zombie : testing::Test {
  ZombieRig z;
  Zombie() { z.start(kDt); }
  void frames(int n) { z.w.step(n, kDt); }
  // A static collider tagged `tag` at `at`.
  engine::Entity& thing(const char* tag, engine::Vec3 at) {
    engine::Entity& e = z.w.scene().create(tag);
    e.tag = tag;
    e.set_position(at);
    e.add<engine::BoxCollider>();
    z.w.scene().flush_loads();
    return e;
  }
};

TEST_F(Zombie, StartsWalkingAtFullHealthWithItsHandArmed) {
  EXPECT_EQ(z.zombie->enemycurrenthp, 100.0f);
  EXPECT_TRUE(z.anim->get_bool("walking"));
  EXPECT_TRUE(z.hand->enabled());
}

TEST_F(Zombie, WalksAlongWorldPlusZWhateverItFacesAndLooksWhereItFaces) {
  z.root->set_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 90));  // faces +X
  thing("Player", {20, 0, 0});
  const engine::Vec3 before = z.root->position();
  frames(8);
  EXPECT_FLOAT_EQ(z.root->position().z, before.z + 2.0f);
  EXPECT_FLOAT_EQ(z.root->position().x, before.x);
  EXPECT_GT(z.w.log.count("carptımk"), 0);
}

TEST_F(Zombie, SeesThePlayerWithin30AheadAndKeepsPunchingAfterItLeaves) {
  engine::Entity& player = thing("Player", {0, 0, 31});
  frames(1);
  EXPECT_EQ(z.w.log.count("carptımk"), 0);
  player.set_position({0, 0, 25});
  frames(1);
  EXPECT_EQ(z.w.log.count("carptımk"), 1);
  EXPECT_TRUE(z.anim->get_bool("punch"));
  EXPECT_FALSE(z.anim->get_bool("walking"));
  player.set_position({0, 0, 200});
  frames(3);
  EXPECT_TRUE(z.anim->get_bool("punch"));
  EXPECT_FALSE(z.anim->get_bool("walking"));
}

TEST_F(Zombie, OnlyTheFirstColliderAlongTheRayCounts) {
  thing("Player", {0, 0, 20});
  thing("", {0, 0, 10});
  frames(2);
  EXPECT_EQ(z.w.log.count("carptımk"), 0);
  EXPECT_TRUE(z.anim->get_bool("walking"));
}

TEST_F(Zombie, KnowsItsOwnDoorByIdentityWithin10) {
  engine::Entity& door = thing("kapi", {0, 0, 8});
  engine::Entity& twin = z.w.scene().instantiate(door, {0, 0, 8});
  door.set_position({50, 0, 8});
  z.zombie->kapi = door;
  frames(2);
  EXPECT_EQ(z.w.log.count("kapiya carptı"), 0) << "an equal copy is not the door";

  twin.set_position({50, 0, 40});
  door.set_position({0, 0, 8});
  frames(1);
  EXPECT_EQ(z.w.log.count("kapiya carptı"), 1);
  EXPECT_TRUE(z.anim->get_bool("kapiac"));
  EXPECT_FALSE(z.anim->get_bool("walking"));
}

// One cast answers both questions: the door counts only as the nearest hit short of 10 units,
// the player as the nearest within 30, whatever stands beyond the nearest.
TEST(ZombieRadar, TheDoorWithin10AndThePlayerWithin30AreTheNearestHitAhead) {
  struct Case {
    const char* name;
    float door;     // distance ahead of the zombie to the door's near face
    float blocker;  // the same to an untagged box, 0 for none
    float player;   // the same to the player, 0 for none
    bool at_door;
    bool sees_player;
  };
  const Case cases[] = {
      {"door just short of 10", 9.5f, 0, 0, true, false},
      {"door just past 10", 10.5f, 0, 0, false, false},
      {"door exactly at 10: a cast of 10 stops short of it", 10, 0, 0, false, false},
      {"door past 10, player behind it", 10.5f, 0, 20, false, false},
      {"door in front of the player", 5, 0, 20, true, false},
      {"a box in front of the door", 8, 4, 0, false, false},
      {"the player in front of the door", 8, 0, 4, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ZombieRig z;
    z.start(kDt);
    // Where the ray starts next frame: the zombie walks before it looks.
    const float from = z.root->position().z + z.zombie->espeed * kDt;
    auto box = [&](const char* tag, float ahead) -> engine::Entity& {
      engine::Entity& e = z.w.scene().create(tag);
      e.tag = tag;
      e.set_position({0, 0, from + ahead + 0.5f});  // a unit box: its near face `ahead`
      e.add<engine::BoxCollider>();
      return e;
    };
    z.zombie->kapi = box("kapi", c.door);
    if (c.blocker > 0) box("", c.blocker);
    if (c.player > 0) box("Player", c.player);
    z.w.scene().flush_loads();
    z.w.step(1, kDt);
    EXPECT_EQ(z.w.log.count("kapiya carptı"), c.at_door ? 1 : 0);
    EXPECT_EQ(z.anim->get_bool("kapiac"), c.at_door);
    EXPECT_EQ(z.w.log.count("carptımk"), c.sees_player ? 1 : 0);
  }
}

TEST_F(Zombie, ThePlayerInItsTriggerVolumeStartsThePunch) {
  engine::Entity& other = thing("", {0, 0, -50});
  z.zombie->on_trigger_enter(*other.get<engine::Collider>());
  EXPECT_TRUE(z.anim->get_bool("walking"));
  engine::Entity& player = thing("Player", {0, 0, -50});
  z.zombie->on_trigger_stay(*player.get<engine::Collider>());
  EXPECT_TRUE(z.anim->get_bool("punch"));
  EXPECT_FALSE(z.anim->get_bool("walking"));
}

TEST_F(Zombie, DeathRepeatsEveryTickUntilRemovedAt2Point2SecondsAfterTheFirstDeadFrame) {
  z.zombie->hitreactionbody(100);  // exactly 0 is death
  EXPECT_TRUE(z.anim->trigger_set("hitreaction"));
  const engine::Vec3 at = z.root->position();
  for (int i = 0; i < 17; ++i) {  // dead frames at 0.25 .. 2.25 s
    z.anim->reset_trigger("deathnrml");
    frames(1);
    ASSERT_TRUE(z.alive()) << i;
    EXPECT_TRUE(z.anim->trigger_set("deathnrml")) << "fired again on dead frame " << i;
    EXPECT_EQ(z.zombie->espeed, 0.0f);
    EXPECT_FALSE(z.hand->enabled());
  }
  EXPECT_EQ(z.root->position(), at);
  // The first dead frame was at 0.25 s: due at 2.45 s, whatever the later requests say.
  frames(1);
  EXPECT_TRUE(z.alive()) << "2.375 s";
  frames(1);
  EXPECT_FALSE(z.alive()) << "2.5 s";
}

// Two removal requests: whichever falls due first takes the zombie.
TEST(ZombieRemoval, TheEarliestRequestWins) {
  struct Case {
    bool head_first;
    float removed_after;  // seconds after the first request
  };
  for (Case c : {Case{true, 3.0f}, Case{false, 2.25f}}) {
    ZombieRig z;
    z.start(kDt);
    if (c.head_first) {
      z.zombie->hitreactionhead();  // removal 3 s from now
      z.w.run_for(1.0f, kDt);
      z.zombie->hitreactionbody(100);  // death at the next tick: 2.2 s from then
    } else {
      z.zombie->hitreactionbody(100);
      z.w.step(1, kDt);  // first dead frame: 2.2 s from now
      z.w.run_for(0.5f, kDt);
      z.zombie->hitreactionhead();  // 3 s from now
    }
    SCOPED_TRACE(c.head_first);
    z.w.run_for(c.removed_after - (c.head_first ? 1.0f : 0.5f) - kDt, kDt);
    EXPECT_TRUE(z.alive());
    z.w.step(1, kDt);
    EXPECT_FALSE(z.alive());
  }
}

TEST_F(Zombie, AHeadHitTakesTheHeadStopsItAndRemovesIt3SecondsLater) {
  z.zombie->hitreactionhead();
  EXPECT_EQ(z.zombie->espeed, 0.0f);
  EXPECT_EQ(z.zombie->head->local_scale(), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(z.anim->trigger_set("headshot"));
  EXPECT_TRUE(z.zombie->headshot->active_self());
  EXPECT_TRUE(z.zombie->headshotkan->active_self());
  EXPECT_FALSE(z.hand->enabled());
  EXPECT_EQ(z.zombie->enemycurrenthp, 100.0f) << "health is not touched";

  const engine::Vec3 at = z.root->position();
  z.w.run_for(3.0f - kDt, kDt);
  EXPECT_TRUE(z.alive());
  EXPECT_EQ(z.root->position(), at);
  z.w.step(1, kDt);
  EXPECT_FALSE(z.alive());
}

TEST_F(Zombie, KneeHitsCrippleOnceAndDoNotCompound) {
  z.zombie->dizevurma();
  EXPECT_EQ(z.zombie->diz->local_scale(), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(z.anim->trigger_set("dizevurma"));
  EXPECT_TRUE(z.zombie->dizevurmapartc->active_self());
  EXPECT_TRUE(z.zombie->kan->active_self());
  z.zombie->soldizevurma();
  z.zombie->dizevurma();
  EXPECT_EQ(z.zombie->soldiz->local_scale(), (engine::Vec3{0, 0, 0}));
  EXPECT_TRUE(z.zombie->soldizevurmapartc->active_self());
  EXPECT_TRUE(z.zombie->solkan->active_self());
  EXPECT_EQ(z.zombie->espeed, 1.5f);

  const float z0 = z.root->position().z;
  frames(8);
  EXPECT_FLOAT_EQ(z.root->position().z, z0 + 1.5f);
}

TEST_F(Zombie, AKneeHitMovesAHeadlessZombieButNotADyingOne) {
  z.zombie->hitreactionhead();
  z.zombie->dizevurma();
  float z0 = z.root->position().z;
  frames(8);
  EXPECT_FLOAT_EQ(z.root->position().z, z0 + 1.5f) << "headless, it slides on";

  ZombieRig dying;
  dying.start(kDt);
  dying.zombie->hitreactionbody(150);
  dying.zombie->dizevurma();
  z0 = dying.root->position().z;
  dying.w.step(8, kDt);
  EXPECT_EQ(dying.root->position().z, z0) << "the death check stops it before each step";
}

// Both hit sounds come from the zombie's own source: a body hit plays its clip once over what is
// playing, a head hit restarts the source's own clip. A headless zombie still sounds and bleeds.
TEST(ZombieSounds, BodyHitsPlayOverTheRestAndAHeadHitRestartsTheOwnClip) {
  using Kind = engine::AudioDevice::Kind;
  struct Rig : ZombieRig {
    engine::ClipLibrary clips;
    engine::RecordingAudioDevice audio{w.engine.time(), clips};
    Rig() { w.engine.provide<engine::AudioDevice>(&audio); }
    ~Rig() { w.engine.provide<engine::AudioDevice>(nullptr); }
  } z;
  z.root->get<engine::AudioSource>()->clip = "head_shot";
  z.start(kDt);

  z.zombie->hitreactionbody(30);
  z.zombie->hitreactionbody(30);
  z.zombie->hitreactionhead();
  z.zombie->hitreactionbody(30);
  EXPECT_EQ(z.audio.count("zombie_hit", Kind::OneShot), 3);
  EXPECT_EQ(z.audio.count("head_shot", Kind::Restart), 1);
  EXPECT_EQ(z.audio.entries().size(), 4u);
  for (const auto& e : z.audio.entries()) EXPECT_EQ(e.source, "zombie");
  EXPECT_FLOAT_EQ(z.zombie->enemycurrenthp, 10.0f);
}

TEST_F(Zombie, NeckbiteSwitchesToTheBitePose) {
  z.zombie->neckbite();
  EXPECT_FALSE(z.anim->get_bool("punch"));
  EXPECT_FALSE(z.anim->get_bool("walking"));
  EXPECT_TRUE(z.anim->get_bool("öldümü10"));
}

}  // namespace
