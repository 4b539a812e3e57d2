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
  w.run_for(50.0f, 0.5f);
  holder.set_active(false);
  w.run_for(40.0f, 0.5f);  // past the first countdown's end
  EXPECT_TRUE(target);
  holder.set_active(true);  // next tick at 90.5 s: due at 170.5 s
  w.run_for(80.0f, 0.5f);
  EXPECT_TRUE(target);
  w.run_for(1.0f, 0.5f);
  EXPECT_FALSE(target);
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
