// A frame leaves Bullet in step with what it changed, so that the frame pays for its own moves
// and whoever asks the world something between frames finds nothing left to do.
#include <btBulletCollisionCommon.h>

#include <cmath>

#include "tests/engine/physics/physics_test_support.h"

namespace {

using engine::Entity;
using engine::Vec3;
using physics_test::PhysicsTest;

using physics_test::Walker;

class FrameEnd : public PhysicsTest {
 protected:
  // Bullet's objects as they stand, read without asking the world to catch up first.
  static const btCollisionObject* object_at(const btCollisionWorld& bullet, float z) {
    for (int i = 0; i < bullet.getNumCollisionObjects(); ++i) {
      const btCollisionObject* o = bullet.getCollisionObjectArray()[i];
      if (std::abs(o->getWorldTransform().getOrigin().z() - z) < 1e-4f) return o;
    }
    return nullptr;
  }
};

TEST_F(FrameEnd, MovesMadeInTheTicksAreInBulletWhenTheFrameEnds) {
  const btCollisionWorld& bullet = physics->native_world();
  Entity& walker = make("walker", {0, 0, 0});
  body(walker, true, false);
  box(walker, {1, 1, 1});
  walker.add<Walker>().step = {0, 0, -2};
  world.step();  // starts the walker, then its first tick takes it to z -2
  ASSERT_EQ(walker.position().z, -2);
  EXPECT_NE(object_at(bullet, -2), nullptr);
  world.step(3);
  EXPECT_NE(object_at(bullet, -8), nullptr);
  EXPECT_EQ(object_at(bullet, -6), nullptr);
}

TEST_F(FrameEnd, ColliderAddedAndRemovedInAFrameLeaveBulletAsTheFrameLeftThem) {
  const btCollisionWorld& bullet = physics->native_world();
  const int before = bullet.getNumCollisionObjects();
  Entity& a = make("a", {0, 0, 5});
  box(a, {1, 1, 1});
  Entity& b = make("b", {0, 0, 9});
  box(b, {1, 1, 1});
  world.step();
  EXPECT_EQ(bullet.getNumCollisionObjects(), before + 2);
  world.scene().destroy(b);
  world.step();
  EXPECT_EQ(bullet.getNumCollisionObjects(), before + 1);
  EXPECT_NE(object_at(bullet, 5), nullptr);
}

}  // namespace
