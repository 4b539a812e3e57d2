// What the scene tells the physics world: which entities moved or changed place or activity
// since it last asked, and which removals fall due at the end of this frame.
#include <gtest/gtest.h>

#include <map>

#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

std::map<std::string, std::uint8_t> take(engine::Scene& s) {
  std::map<std::string, std::uint8_t> out;
  s.take_changed([&](engine::Entity& e, std::uint8_t what) { out[e.name] |= what; });
  return out;
}

TEST(ChangeTracking, EachChangedEntityIsHandedOverOnceWithWhatChanged) {
  TestWorld w;
  auto& a = w.scene().create("a");
  auto& b = w.scene().create("b");
  auto& gone = w.scene().create("gone");
  take(w.scene());
  a.set_local_position({1, 0, 0});
  a.set_local_position({2, 0, 0});
  b.set_active(false);
  gone.set_local_scale({2, 2, 2});
  w.scene().destroy(gone);
  w.step();
  auto changed = take(w.scene());
  EXPECT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed["a"], engine::Entity::kTransformChanged);
  EXPECT_EQ(changed["b"], engine::Entity::kHierarchyChanged);
  EXPECT_TRUE(take(w.scene()).empty());
}

TEST(ChangeTracking, RemovalDueCoversAncestorsAndOnlyThisFrame) {
  TestWorld w;
  auto& parent = w.scene().create("parent");
  auto& child = parent.create_child("child");
  auto& later = w.scene().create("later");
  w.scene().destroy(parent);
  w.scene().destroy(later, 3);
  EXPECT_TRUE(w.scene().removal_due(child));
  EXPECT_FALSE(w.scene().removal_due(later));
  EXPECT_TRUE(w.scene().destroy_pending(later));
}

}  // namespace
