// A zombie's look ahead on the real road, with the real player: wherever it stands, it sees the
// player exactly when its own ray would strike the player's body, also at the edge of its sight
// where far zombies skip the cast.
#include <gtest/gtest.h>

#include "content/templates/templates.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kBareRoad = 93;
constexpr float kSight = 30;

TEST(ZombieSight, SeesThePlayerExactlyWhenItsRayWouldStrikeThePlayer) {
  RunWorld w;
  w.register_bare_road(kBareRoad);
  ASSERT_TRUE(w.engine.load_scene(kBareRoad));
  w.step();
  engine::Entity& player = w.scene().all<game::karakterözellikleri>()[0]->entity();
  const engine::PhysicsWorld& physics = *engine::PhysicsWorld::of(w.scene());

  int seen = 0;
  // From well inside its sight, across the edge in small steps, to far up the road; the road
  // runs towards -Z, so ahead of the player is lower Z and the zombie walks towards +Z.
  for (float ahead = 10; ahead <= 60; ahead += ahead < 25 || ahead > 36 ? 5.0f : 0.25f) {
    SCOPED_TRACE(ahead);
    const engine::Vec3 p = player.position();
    engine::Entity& zombie =
        w.scene().instantiate(content::zombie_template(w.engine), {p.x, 0, p.z - ahead});
    w.step();
    const int before = w.log.count("carptımk");
    w.step();
    const bool logged = w.log.count("carptımk") > before;
    // The zombie casts in its tick, after this frame's physics: nothing has moved since.
    const auto hit = physics.raycast({zombie.position(), zombie.forward()}, kSight);
    const bool struck = hit && hit->entity->tag == "Player";
    EXPECT_EQ(logged, struck);
    seen += struck;
    w.scene().destroy(zombie);
    w.step();
  }
  EXPECT_GT(seen, 0);
}

// A collider the player gets during the run widens what far zombies must look for.
TEST(ZombieSight, AColliderAddedToThePlayerLaterIsLookedForToo) {
  RunWorld w;
  w.register_bare_road(kBareRoad);
  ASSERT_TRUE(w.engine.load_scene(kBareRoad));
  w.step();
  engine::Entity& player = w.scene().all<game::karakterözellikleri>()[0]->entity();
  const engine::PhysicsWorld& physics = *engine::PhysicsWorld::of(w.scene());
  const engine::Vec3 p = player.position();
  constexpr float kAhead = 45;  // beyond the reach of the player's own body
  engine::Entity& zombie =
      w.scene().instantiate(content::zombie_template(w.engine), {p.x, 0, p.z - kAhead});
  w.step(2);  // the zombie has looked once and learnt the player's colliders
  auto& aura = player.add<engine::SphereCollider>();
  aura.set_radius(20);
  aura.set_trigger(true);
  const int before = w.log.count("carptımk");
  w.step();
  const auto hit = physics.raycast({zombie.position(), zombie.forward()}, kSight);
  ASSERT_TRUE(hit && hit->entity == &player);
  EXPECT_GT(w.log.count("carptımk"), before);
}

}  // namespace
