// Destruction takes effect at the end of the frame; of several requests the earliest wins.
#include <gtest/gtest.h>

#include <limits>

#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// Destroys its target during its tick and checks that the target is still whole afterwards.
class Destroyer : public engine::ComponentOf<Destroyer> {
 public:
  engine::Ref<engine::Entity> target;
  float delay = 0;
  bool target_seen_after_request = false;
  void update() override {
    if (engine::Entity* t = target.get()) {
      destroy(*t, delay);
      target_seen_after_request = target && t->tag == "Zombie";
      target.reset();
    }
  }
};

struct Destruction : testing::Test {
  TestWorld w;
  engine::Entity& victim = make_victim();
  engine::Entity& make_victim() {
    auto& e = w.scene().create("victim");
    e.tag = "Zombie";
    e.create_child("head");
    return e;
  }
};

TEST_F(Destruction, TakesEffectAtTheEndOfTheFrameKeepingTheTagUntilThen) {
  auto& d = w.scene().create("d").add<Destroyer>();
  d.target = victim;
  engine::Ref<engine::Entity> victim_ref(victim), head_ref(victim.find("head"));
  w.scene().flush_loads();
  w.step();
  EXPECT_TRUE(d.target_seen_after_request);
  EXPECT_FALSE(victim_ref);
  EXPECT_FALSE(head_ref);
  EXPECT_EQ(w.scene().find("victim"), nullptr);
}

TEST_F(Destruction, EarliestPendingRemovalWins) {
  engine::Ref<engine::Entity> ref(victim);
  w.scene().destroy(victim, 3);
  w.scene().destroy(victim, 0.5f);
  w.scene().destroy(victim, 2);
  w.run_for(0.45f);
  EXPECT_TRUE(ref);
  w.run_for(0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(Destruction, DestroyingWhatIsGoneDoesNothing) {
  engine::Ref<engine::Entity> ref(victim);
  w.scene().destroy(victim);
  w.step();
  ASSERT_FALSE(ref);
  // A fresh entity may reuse the slot; a stale handle must not reach it.
  auto& fresh = w.scene().create("fresh");
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_NE(engine::Ref<engine::Entity>(fresh), ref);
}

TEST_F(Destruction, DestroyingAParentAndAChildTogetherRemovesBothOnce) {
  engine::Entity* head = victim.find("head");
  w.scene().destroy(*head);
  w.scene().destroy(victim);
  std::size_t before = w.scene().entity_count();
  w.step();
  EXPECT_EQ(w.scene().entity_count(), before - 2);
}

TEST_F(Destruction, ComponentHandlesReadEmptyAfterward) {
  struct Tag : engine::ComponentOf<Tag> {};
  engine::Ref<Tag> tag(victim.add<Tag>());
  w.scene().flush_loads();
  ASSERT_TRUE(tag);
  w.scene().destroy(victim);
  w.step();
  EXPECT_FALSE(tag);
}

TEST_F(Destruction, ADelayThatIsNotANumberCountsAsZero) {
  engine::Ref<engine::Entity> ref(victim);
  w.scene().destroy(victim, std::numeric_limits<float>::quiet_NaN());
  w.step();
  EXPECT_FALSE(ref);
}

// Leaves something behind when it goes, as a dying thing might leave a wreck.
class LeavesAWreck : public engine::ComponentOf<LeavesAWreck> {
 public:
  engine::Ref<engine::Entity> wreck;
  int* goodbyes = nullptr;
  void on_destroy() override {
    ++*goodbyes;
    if (wreck) instantiate(*wreck, entity().position());
  }
};

TEST_F(Destruction, OnDestroyMayCopyTemplatesWhileItsSceneIsDiscarded) {
  struct Piece : engine::ComponentOf<Piece> {};
  engine::Entity& wreck = w.engine.templates().get_or_build("wreck", [](engine::Entity& t) {
    for (int i = 0; i < 64; ++i) t.add<Piece>();  // enough to move the scene's lists in memory
  });
  int goodbyes = 0;
  for (int i = 0; i < 3; ++i) {
    auto& c = w.scene().create("thing").add<LeavesAWreck>();
    c.wreck = wreck;
    c.goodbyes = &goodbyes;
  }
  w.scene().flush_loads();
  w.engine.scenes().register_scene(1, [](engine::Scene&) {});
  ASSERT_TRUE(w.engine.load_scene(1));
  EXPECT_EQ(goodbyes, 3);
}

}  // namespace
