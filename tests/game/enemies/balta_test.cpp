// The melee weapon: a swing only on a fresh press, and a touch of a zombie's body or head
// taking the head, as a head shot does.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "game/enemies/balta.h"
#include "tests/game/enemies/zombie_rig.h"

namespace {

using testing_support::ZombieRig;

// Members initialise in declaration order: the rig must exist before the axe is created in its
// world, and the constructor body then starts zombie and axe together in one frame.
struct Melee : testing::Test {
  ZombieRig z;
  engine::Entity& axe = z.w.scene().create("balta");
  engine::AnimController& anim = axe.add<engine::AnimController>();
  game::balta& melee = axe.add<game::balta>();
  Melee() { z.start(); }

  // Hangs an extra collider on the zombie itself, so the tag is what tells these touches from the
  // ones that count.
  engine::Collider& part_tagged(const char* tag) {
    engine::Entity& e = z.part(tag, tag, {0, 0, 0});
    auto& c = e.add<engine::BoxCollider>();
    z.w.scene().flush_loads();
    return c;
  }
};

TEST_F(Melee, SwingsOnlyInTheFrameThePrimaryButtonWentDown) {
  melee.vurma();
  EXPECT_FALSE(anim.trigger_set("vurma"));
  z.w.engine.input().mouse_button_down();
  // The press is queried only after a step has carried it into a frame.
  z.w.step();
  melee.vurma();
  EXPECT_TRUE(anim.trigger_set("vurma"));

  // The controller has no states to consume the trigger, so without this reset the last check
  // would read the first swing.
  anim.reset_trigger("vurma");
  z.w.step();  // still held, no fresh press
  melee.vurma();
  EXPECT_FALSE(anim.trigger_set("vurma"));
}

TEST(MeleeTouch, ABodyTouchActsAsAHeadTouch) {
  for (const char* tag : {"enemybody", "kafa"}) {
    // A new rig for each tag, since the zombie is gone by the end of the pass.
    ZombieRig z;
    engine::Entity& axe = z.w.scene().create("balta");
    axe.add<engine::AnimController>();
    auto& melee = axe.add<game::balta>();
    z.start();
    // Lookup goes by entity name, and the body is named differently from its tag.
    engine::Entity& part = *z.root->find(std::string(tag) == "kafa" ? "kafa" : "govde");
    melee.on_trigger_enter(*part.get<engine::Collider>());
    SCOPED_TRACE(tag);
    EXPECT_EQ(z.zombie->head->local_scale(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(z.anim->trigger_set("headshot"));
    EXPECT_EQ(z.zombie->espeed, 0.0f);
    // Removal is due 3 seconds after the hit: still there at 2.9, gone at 3.1.
    z.w.run_for(2.9f);
    EXPECT_TRUE(z.alive());
    z.w.run_for(0.2f);
    EXPECT_FALSE(z.alive());
  }
}

TEST_F(Melee, OtherTouchesDoNothing) {
  // The zombie is shared by the whole loop, so each pass also shows that the earlier touches left
  // no mark.
  for (const char* tag : {"diz", "soldiz", "sagel", "Player", "kapi", "engel", ""}) {
    melee.on_trigger_enter(part_tagged(tag));
    EXPECT_EQ(z.zombie->head->local_scale(), engine::Vec3::one()) << tag;
    EXPECT_FALSE(z.anim->trigger_set("headshot")) << tag;
  }
}

}  // namespace
