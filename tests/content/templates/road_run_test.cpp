// The content in play: a chunk filling itself around the player, zombies seeing and hurting a
// player standing on the road, the melee reaching only during its swing, doors, walls,
// obstacles and edges meeting a player at full speed, and the cleaner sweeping behind it.
#include <gtest/gtest.h>

#include <cmath>

#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/input/input.h"
#include "engine/random/random.h"
#include "game/enemies/enemycontroller.h"
#include "tests/content/templates/run_rig.h"

namespace {

using namespace content::road;
using testing_support::RunRig;

// Puts the road's templates into a live scene and reads what happens from touch lists, positions,
// entity state and log counts. All but one test drive a RunRig: place something, give the player a
// velocity or move it, run for a set time, then check. The run goes towards -Z, so a smaller Z is
// further along. Entering a door, edge or obstacle zone makes the rig's Runner switch off every
// collider under that root, and a solid contact stops it, so the order of meetings decides each
// outcome.
constexpr float kTopSpeed = 40;
const engine::Vec3 kChunkAt{kChunkX, kChunkY, -160};

TEST(Road, AZombieOnTheRoadSeesAPlayerStandingOnIt) {
  RunRig r(-300);
  engine::Entity& zombie = r.place(content::zombie_template(r.w.engine), {kChunkX + 0.3f, 0, -325});
  r.step();
  EXPECT_EQ(r.w.log.count("carptımk"), 1);
  auto* anim = zombie.get<engine::AnimController>();
  EXPECT_TRUE(anim->get_bool("punch"));
}

TEST(Road, APlayerRunningThroughAZombieIsHurtByItsHandOnly) {
  RunRig r(-300);
  r.place(content::zombie_template(r.w.engine), {kChunkX, 0, -330});
  r.runner->velocity = {0, 0, -kTopSpeed};
  // At 40 units a second, 1.5 seconds carry the player 60 units, from -300 to about -360, well
  // past the zombie at -330.
  r.run_for(1.5f);
  EXPECT_LT(r.player->position().z, -340.0f) << "zombie bodies do not stop the player";
  // touches() counts trigger enters only; a solid hit would land in bumped and zero the velocity,
  // which the position check above would show.
  EXPECT_EQ(r.runner->touches("sagel"), 1);
  for (const char* zone : {"enemybody", "kafa", "diz", "soldiz"})
    EXPECT_EQ(r.runner->touches(zone), 0) << zone;
}

TEST(Road, AChunkFillsItselfButNotWhereThePlayerStands) {
  RunRig r(-170);
  r.place(content::chunk_template(r.w.engine), kChunkAt);
  r.step(2);
  EXPECT_EQ(r.roots_named("kenar"), 20);
  EXPECT_EQ(r.w.log.count("0"), 1);
  // The two verdicts are added up because the test bounds how many places were asked about, not
  // how the answers split.
  const int verdicts = r.w.log.count("Müsait") + r.w.log.count("Dolu");
  EXPECT_GE(verdicts, 88);
  EXPECT_LE(verdicts, 92);
  for (engine::Entity* e : r.w.scene().roots()) {
    if (e->name != "zombie") continue;
    const engine::Vec3 d = e->position() - r.player->position();
    // Only the distance across the ground counts, so Y is left out. The limit of 35 is eased by
    // 1.5, so a zombie must stand more than 33.5 units away.
    EXPECT_GT(std::sqrt(d.x * d.x + d.z * d.z), 35.0f - 1.5f);
  }
}

TEST(Road, NothingOfAFreshChunkTakesThePlacesItsSpawnerAsksAbout) {
  testing_support::TestWorld w;
  // A seeded source makes the chunk draw the same values on every run. The rig's engine brings its
  // own source, so this test builds a second engine that borrows only the log and store, and must
  // install physics and layers itself. There is no player here, so a taken place could only be the
  // chunk's own doing.
  engine::SeededRandom seeded(7);
  engine::Engine eng(w.log, w.store, seeded);
  engine::PhysicsWorld::install(eng);
  content::setup_layers(eng.scene());
  eng.scene().instantiate(content::chunk_template(eng), kChunkAt);
  eng.step(engine::Scene::kFixedStep);
  eng.step(engine::Scene::kFixedStep);
  EXPECT_EQ(w.log.count("Dolu"), 0);
  EXPECT_GE(w.log.count("Müsait"), 88);
}

TEST(Road, TheMeleeReachesAZombieOnlyDuringItsSwing) {
  RunRig r(-300, 0, /*kinematic=*/true);
  content::add_melee(*r.player);
  r.w.scene().flush_loads();
  engine::Entity& zombie = r.place(content::zombie_template(r.w.engine), {kChunkX, 0, -302});
  auto& z = *zombie.get<game::enemycontroller>();
  z.espeed = 0;
  r.run_for(0.5f);
  // The head's scale is the sign of a hit: one while untouched, zero after the axe lands. This
  // first half second without a click is the control for the same span after it.
  EXPECT_EQ(z.head->local_scale(), engine::Vec3::one()) << "no swing, no hit";

  r.w.engine.input().mouse_button_down();
  r.run_for(0.5f);
  EXPECT_EQ(z.head->local_scale(), (engine::Vec3{0, 0, 0}));
  // What the axe touched was told to the axe, not to the player.
  for (const char* zone : {"enemybody", "kafa"}) EXPECT_EQ(r.runner->touches(zone), 0) << zone;
}

TEST(Road, AtFullSpeedThePlayerGoesThroughTheDoorOrIsStoppedByTheWall) {
  for (float dx : {0.0f, 6.0f}) {
    RunRig r(-300, dx);
    r.place(content::kapiliduvar_template(r.w.engine), {kChunkX, 6.1f, -340});
    r.runner->velocity = {0, 0, -kTopSpeed};
    // Unhindered, two seconds cover 80 units, from -300 to -380, so the wall at -340 is reached
    // with time to spare.
    r.run_for(2.0f);
    SCOPED_TRACE(dx);
    if (dx == 0) {
      EXPECT_EQ(r.runner->touches("kapi"), 1);
      // Entering the door trigger switches off the colliders under the same root, the wall's
      // included, before the player gets to the wall.
      EXPECT_TRUE(r.runner->bumped.empty());
      EXPECT_LT(r.player->position().z, -350.0f);
    } else {
      EXPECT_EQ(r.runner->touches("kapi"), 0);
      ASSERT_EQ(r.runner->bumped.size(), 1u);
      EXPECT_EQ(r.runner->bumped[0], "karsıduvar");
      // The bump zeroes the Runner's velocity, so the player stays on the near side, where Z is
      // greater than the wall's.
      EXPECT_GT(r.player->position().z, -340.0f);
    }
  }
}

TEST(Road, AtFullSpeedThePlayerMeetsAnObstaclesZoneBeforeItsBody) {
  struct Obstacle {
    engine::Entity& (*build)(engine::Engine&);
    float height;
  };
  for (Obstacle o :
       {Obstacle{content::engel_template, 7.58f}, Obstacle{content::engel1_template, 4.37f},
        Obstacle{content::engel3_template, 0.0f}, Obstacle{content::engel4_template, 4.23f}}) {
    RunRig r(-300, 0.5f);
    engine::Entity& obstacle = o.build(r.w.engine);
    r.place(obstacle, {kChunkX, o.height, -340});
    r.runner->velocity = {0, 0, -kTopSpeed};
    r.run_for(2.0f);
    SCOPED_TRACE(obstacle.name);
    // Zone and body share the tag "engel", so the two lists tell them apart: the zone is a trigger
    // and goes to touches, while meeting the solid body would go to bumped.
    EXPECT_EQ(r.runner->touches("engel"), 1);
    EXPECT_TRUE(r.runner->bumped.empty());
    EXPECT_LT(r.player->position().z, -350.0f);
  }
}

TEST(Road, SteeringIntoTheSideMeetsTheEdgeAndTheBarrierHolds) {
  RunRig r(-200);
  engine::Entity& chunk = r.place(content::chunk_template(r.w.engine), kChunkAt);
  r.step(2);  // the chunk starts and places its edges
  r.runner->velocity = {15, 0, -30};
  r.run_for(2.0f);
  EXPECT_EQ(r.runner->touches("kenar"), 1);
  EXPECT_GE(r.runner->touches("Plane"), 1);
  EXPECT_LT(r.player->position().x, kRoadCenterX + kRoadHalfWidth);
  // Switching the edge off left the road and the barrier alone: the barrier stopped it.
  EXPECT_FALSE(r.runner->bumped.empty());
  // The Runner disables everything under the root of the edge it enters. If the edges were
  // children of the chunk, that root would be the chunk, and its road and barrier would go too.
  for (auto* c : chunk.get_all_in_children<engine::Collider>())
    EXPECT_TRUE(c->enabled()) << c->entity().name;
}

TEST(Road, TheCleanerRemovesWhatThePlayerHasPassedAndNothingAhead) {
  RunRig r(0, 0, /*kinematic=*/true);
  content::add_cleaner(r.w.scene(), *r.player);
  engine::Engine& eng = r.w.engine;
  struct Item {
    engine::Entity& (*build)(engine::Engine&);
    float height;
  };
  const Item items[] = {{content::zombie_template, 0},        {content::engel1_template, 4.37f},
                        {content::ammo_template, 0},          {content::can_template, 0},
                        {content::shotgun_template, 4.37f},   {content::obj_template, 4.9f},
                        {content::kapiliduvar_template, 6.1f}};
  // Refs rather than plain pointers, since the checks below read them after some entities are
  // destroyed, and a Ref to a destroyed entity tests false.
  std::vector<engine::Ref<engine::Entity>> passed, ahead;
  float x = -8;
  for (const Item& it : items) {
    passed.push_back(r.place(it.build(eng), {kChunkX + x, it.height, -40}));
    ahead.push_back(r.place(it.build(eng), {kChunkX + x, it.height, -300}));
    x += 2.5f;
  }
  r.w.scene().flush_loads();
  for (int i = 0; i < 100; ++i) {  // to Z -120 at 40 units a second
    r.player->set_position(r.player->position() + engine::Vec3{0, 0, -kTopSpeed * RunRig::kStep});
    r.step();
  }
  for (std::size_t i = 0; i < passed.size(); ++i) {
    EXPECT_FALSE(passed[i]) << "passed item " << i;
    EXPECT_TRUE(ahead[i]) << "item ahead " << i;
  }
  EXPECT_GT(r.w.log.count("valla degdi"), 0);
  EXPECT_GT(r.w.log.count("aga engele değdi amk"), 0);
  EXPECT_GT(r.w.log.count("yog oldu valla"), 0);
}

}  // namespace
