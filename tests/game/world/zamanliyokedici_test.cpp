// The timed cleaner: its target goes 80 s of game time after the cleaner's first frame tick,
// and a countdown abandoned by deactivation starts afresh.
#include <gtest/gtest.h>

#include "engine/core/entity.h"
#include "engine/core/ref.h"
#include "game/world/zamanliyokedici.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

struct TimedCleaner : testing::Test {
  TestWorld w;
  engine::Entity& holder = w.scene().create("sayac");
  game::zamanlıyokedici& cleaner = holder.add<game::zamanlıyokedici>();
};

TEST_F(TimedCleaner, RemovesItsTarget80SecondsAfterTheFirstTick) {
  engine::Ref<engine::Entity> target = w.scene().create("hedef");
  cleaner.obje = target;
  w.scene().flush_loads();
  w.run_for(1.0f, 0.25f);  // first tick at 0.25 s; due at 80.25 s
  w.run_for(79.0f, 0.25f);
  EXPECT_TRUE(target);
  w.step(1, 0.25f);
  EXPECT_FALSE(target);
  // The cleaner stays, idle.
  w.run_for(100.0f, 1.0f);
  EXPECT_NE(w.scene().find("sayac"), nullptr);
}

TEST_F(TimedCleaner, ItsOwnEntityGoesWithTheComponent) {
  engine::Ref<engine::Entity> self = holder;
  cleaner.obje = holder;
  w.scene().flush_loads();
  w.run_for(79.9f, 0.1f);
  EXPECT_TRUE(self);
  w.run_for(0.3f, 0.1f);
  EXPECT_FALSE(self);
}

TEST_F(TimedCleaner, DeactivationAbandonsTheCountdownAndReactivationStartsAFreshOne) {
  engine::Ref<engine::Entity> target = w.scene().create("hedef");
  cleaner.obje = target;
  w.scene().flush_loads();
  w.run_for(50.0f, 0.25f);
  holder.set_active(false);
  w.run_for(40.0f, 0.25f);  // past the first countdown's end
  EXPECT_TRUE(target);
  holder.set_active(true);  // next tick at 90.25 s: due at 170.25 s
  w.run_for(80.0f, 0.25f);
  EXPECT_TRUE(target);
  w.run_for(1.0f, 0.25f);
  EXPECT_FALSE(target);
}

// A copy made of a cleaner in the middle of its countdown does not take that countdown for its
// own: it counts its 80 s from its own first tick.
TEST_F(TimedCleaner, ACopyOfATickingCleanerCountsFromItsOwnFirstTick) {
  engine::Ref<engine::Entity> original = holder;
  cleaner.obje = holder;
  w.scene().flush_loads();
  w.run_for(40.0f, 0.25f);  // the original's first tick at 0.25 s: due at 80.25 s
  engine::Ref<engine::Entity> copy = w.scene().instantiate(holder, {});
  w.run_for(40.25f, 0.25f);  // the copy's first tick at 40.25 s: due at 120.25 s
  EXPECT_FALSE(original);
  EXPECT_TRUE(copy) << "the copy removes itself, not the original";
  w.run_for(39.75f, 0.25f);
  EXPECT_TRUE(copy);
  w.step(1, 0.25f);
  EXPECT_FALSE(copy);
}

TEST_F(TimedCleaner, ATargetRemovedByOthersIsLeftAlone) {
  engine::Entity& target = w.scene().create("hedef");
  cleaner.obje = target;
  w.scene().flush_loads();
  w.step();
  w.scene().destroy(target);
  w.step();
  w.run_for(90.0f, 1.0f);  // the countdown ends on a target already gone
  EXPECT_EQ(w.scene().find("hedef"), nullptr);
}

}  // namespace
