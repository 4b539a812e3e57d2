// The zombie template as the rules and the rays need it: its parts, their tags and layers, its
// effects hidden, facing +Z, its door unset.
#include <gtest/gtest.h>

#include "content/layers.h"
#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/enemies/enemycontroller.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;
namespace layers = content::layers;

// Checks the zombie template part by part, then plays its animation. The fixture builds the
// template in a fresh world for each test; the first three tests read the template itself, and the
// last instantiates a copy and advances its controller by hand. This helper and the next turn a
// layer into a yes or no by testing its bit in the ray mask and the spawner's mask, so tests ask
// what is struck rather than which layer number a part has.
bool ray_sees(int layer) {
  return (layers::kRayMask & engine::layer_bit(layer)) != 0;
}
bool spawner_sees(int layer) {
  return (layers::kSpawnMask & engine::layer_bit(layer)) != 0;
}

struct ZombieTemplate : testing::Test {
  TestWorld w;
  // Members initialise in the order declared: the world must exist before the template is built
  // from its engine, and the template before its controller is looked up.
  engine::Entity& t = content::zombie_template(w.engine);
  game::enemycontroller& zombie = *t.get<game::enemycontroller>();
};

TEST_F(ZombieTemplate, TheRootWalksSensesAndSoundsOnTheIgnoreRayLayer) {
  EXPECT_EQ(t.name, "zombie");
  EXPECT_NE(t.get<engine::AnimController>(), nullptr);
  EXPECT_NE(t.get<engine::AudioSource>(), nullptr);
  auto* body = t.get<engine::RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->is_kinematic);
  auto* sense = t.get<engine::Collider>();
  ASSERT_NE(sense, nullptr);
  EXPECT_TRUE(sense->is_trigger());
  EXPECT_EQ(t.layer(), engine::layer::kIgnoreRaycast);
  EXPECT_FALSE(ray_sees(t.layer()));
  EXPECT_EQ(t.rotation(), engine::Quat::identity()) << "faces +Z";
  EXPECT_FALSE(zombie.kapi);
}

TEST_F(ZombieTemplate, HitZonesAreStruckByRaysAndTheHandIsNot) {
  struct Zone {
    const char* name;
    const char* tag;
  };
  // Names and tags are paired because they can differ: the part named "govde" carries the tag
  // "enemybody", while the other three use one word for both.
  for (Zone z : {Zone{"govde", "enemybody"}, Zone{"kafa", "kafa"}, Zone{"diz", "diz"},
                 Zone{"soldiz", "soldiz"}}) {
    engine::Entity* e = t.find(z.name);
    ASSERT_NE(e, nullptr) << z.name;
    EXPECT_EQ(e->tag, z.tag);
    EXPECT_NE(e->get<engine::Collider>(), nullptr) << z.name;
    EXPECT_TRUE(ray_sees(e->layer())) << z.name;
    EXPECT_TRUE(spawner_sees(e->layer())) << z.name;
  }
  EXPECT_EQ(zombie.head.get(), t.find("kafa"));
  EXPECT_EQ(zombie.diz.get(), t.find("diz"));
  EXPECT_EQ(zombie.soldiz.get(), t.find("soldiz"));

  engine::Entity& hand = *zombie.sagel;
  EXPECT_EQ(hand.tag, "sagel");
  auto* capsule = hand.get<engine::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_TRUE(capsule->is_trigger());
  // A ray using this mask passes the hand by, so the part that hurts the player cannot itself be
  // shot.
  EXPECT_FALSE(ray_sees(hand.layer()));
}

TEST_F(ZombieTemplate, EffectsAreInactiveUntilAHit) {
  for (const engine::Ref<engine::Entity>* fx :
       {&zombie.headshot, &zombie.headshotkan, &zombie.dizevurmapartc, &zombie.kan,
        &zombie.soldizevurmapartc, &zombie.solkan}) {
    // The loop holds pointers to the controller's own fields, so an unset one stops the test here,
    // before it is dereferenced below.
    ASSERT_TRUE(*fx);
    EXPECT_FALSE((*fx)->active_self()) << (*fx)->name;
    EXPECT_TRUE(t.contains(**fx));
  }
}

TEST_F(ZombieTemplate, ItsAnimationTakesEveryParameterTheRulesSet) {
  engine::Entity& copy = w.scene().instantiate(t, {});
  auto& anim = *copy.get<engine::AnimController>();
  EXPECT_EQ(anim.state(), "walk");
  // The bool is never cleared, so the reaction and then the death must both win over a punch that
  // is still asked for.
  anim.set_bool("punch", true);
  anim.advance(0.1f);
  EXPECT_EQ(anim.state(), "punch");
  anim.set_trigger("hitreaction");
  anim.advance(0.1f);
  EXPECT_EQ(anim.state(), "hitreaction");
  anim.set_trigger("deathnrml");
  anim.advance(0.1f);
  EXPECT_EQ(anim.state(), "death");
  // Fired again every dead tick, it does not restart the fall.
  anim.set_trigger("deathnrml");
  anim.advance(0.5f);
  EXPECT_EQ(anim.state(), "death");
  EXPECT_GT(anim.state_time(), 0.4f);
}

}  // namespace
