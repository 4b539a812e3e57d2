// Moving a root carries every collider below it, also after its tree changed: a collider added
// under it, one moved in from another root or out to one, one removed.
#include <functional>

#include "tests/engine/physics/physics_test_support.h"

namespace {

using engine::Entity;
using engine::Vec3;
using physics_test::PhysicsTest;

class MovingRoots : public PhysicsTest {
 protected:
  // What a ray straight down at (x, z) strikes first, by name; "" for nothing.
  std::string below(float x, float z) {
    auto hit = physics->raycast({{x, 10, z}, {0, -1, 0}}, 20);
    return hit ? hit->entity->name : "";
  }
  // Moves `root` by `dx` along X, one frame at a time so the world has seen it before.
  void slide(Entity& root, float dx) {
    root.set_local_position(root.local_position() + Vec3{dx, 0, 0});
    world.step();
  }
};

TEST_F(MovingRoots, ATreeChangedBetweenMovesIsFollowedAsItIsNow) {
  struct Case {
    const char* name;
    bool starts_under_mover;
    std::function<void(Entity& mover, Entity& other, Entity& part)> change;
    const char* at_new_place;  // what the ray finds where `part` would go with `mover`
  };
  const Case cases[] = {
      {"part stays", true, [](Entity&, Entity&, Entity&) {}, "part"},
      {"part moved out to the other root", true,
       [](Entity&, Entity& other, Entity& part) { part.set_parent(&other); }, ""},
      {"part made a root", true, [](Entity&, Entity&, Entity& part) { part.set_parent(nullptr); },
       ""},
      {"part moved in from the other root", false,
       [](Entity& mover, Entity&, Entity& part) { part.set_parent(&mover); }, "part"},
  };
  float z = 0;  // each case on a road of its own
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    z += 100;
    Entity& mover = make("mover", {0, 0, z});
    body(mover, true, false);
    box(make("base", {0, 0, 2}, &mover), {1, 1, 1});
    Entity& other = make("other", {-50, 0, z});
    Entity& part = make("part", {0, 0, 0}, c.starts_under_mover ? &mover : &other);
    box(part, {1, 1, 1});
    world.step();
    slide(mover, 5);
    slide(mover, 5);  // the second move of an unchanged tree
    EXPECT_EQ(below(10, z + 2), "base");
    c.change(mover, other, part);
    world.step();
    slide(mover, 5);
    slide(mover, 5);
    EXPECT_EQ(below(20, z), c.at_new_place);
    EXPECT_EQ(below(20, z + 2), "base");
  }
}

TEST_F(MovingRoots, CollidersAddedOrRemovedUnderAMovingRootAreFollowed) {
  Entity& mover = make("mover", {0, 0, 0});
  body(mover, true, false);
  box(make("first", {0, 0, 0}, &mover), {1, 1, 1});
  Entity& late = make("late", {0, 0, 3}, &mover);  // a collider of its own only later
  world.step();
  slide(mover, 5);
  slide(mover, 5);
  box(late, {1, 1, 1});
  world.scene().flush_loads();
  slide(mover, 5);
  slide(mover, 5);
  EXPECT_EQ(below(20, 0), "first");
  EXPECT_EQ(below(20, 3), "late");
  world.scene().destroy(late);
  world.step();
  slide(mover, 5);
  EXPECT_EQ(below(25, 0), "first");
  EXPECT_EQ(below(25, 3), "");
}

}  // namespace
