// The map chunk as the player, the spawner and the cleaner need it: its road, ground volume,
// chunk trigger, placement markers and edge markers, and the layers they sit on.
#include <gtest/gtest.h>

#include <cmath>

#include "content/layers.h"
#include "content/templates/templates.h"
#include "engine/physics/collider.h"
#include "game/world/haritspawn.h"
#include "game/world/spawner31.h"
#include "game/world/spawner_baba.h"
#include "tests/content/templates/template_geometry.h"
#include "tests/support/test_world.h"

namespace {

using namespace content::road;
using testing_support::tagged;
using testing_support::TestWorld;

constexpr float kStepTravel = 40.0f * 0.02f;
constexpr float kPlayerDiameter = 1.0f;
const engine::Vec3 kFirstChunk{kChunkX, kChunkY, -160};

struct ChunkTemplate : testing::Test {
  TestWorld w;
  engine::Entity& t = content::chunk_template(w.engine);
  game::SpawnerBaBa& spawner = *t.get<game::SpawnerBaBa>();
};

TEST_F(ChunkTemplate, IsFoundByItsMarkerAndCarriesTheSpawner) {
  EXPECT_EQ(t.name, "harita");
  EXPECT_NE(t.get<game::haritspawn>(), nullptr);
  for (auto* field : {&spawner.zombie, &spawner.obj, &spawner.engel, &spawner.engel1,
                      &spawner.engel3, &spawner.engel4, &spawner.can, &spawner.ammo,
                      &spawner.shotgun, &spawner.kapiliduvar, &spawner.uziloot})
    EXPECT_TRUE(*field);
}

TEST_F(ChunkTemplate, TheRoadSurfaceIsWhereTheTemplatesStand) {
  auto road = testing_support::boxes(t, kFirstChunk);
  float top = -1000;
  for (const auto& b : road)
    if (b.entity->name == "yol") top = b.max.y;
  EXPECT_NEAR(top, kRoadSurfaceY, 1e-4f);
}

TEST_F(ChunkTemplate, OneGroundVolumeThatKeepsClearOfItsNeighbours) {
  auto planes = tagged(t, kFirstChunk, "Plane");
  ASSERT_EQ(planes.size(), 1u);
  const auto& p = planes[0];
  EXPECT_TRUE(p.collider->is_trigger());
  // The player's capsule, standing on the road, is inside it.
  EXPECT_LT(p.min.y, kRoadSurfaceY);
  EXPECT_GE(p.max.y, kRoadSurfaceY + 1);
  // Between this chunk's volume and the next one's (the same, one chunk further on) lies more
  // than the capsule and one step, so the player leaves one before it enters the other.
  const float next_max = p.max.z - kChunkLength;
  EXPECT_GT(p.min.z - next_max, kPlayerDiameter + kStepTravel);
}

TEST_F(ChunkTemplate, TheChunkTriggerIsALeafNearTheStartDeeperThanAStep) {
  auto triggers = tagged(t, kFirstChunk, "mapamk");
  ASSERT_EQ(triggers.size(), 1u);
  const auto& m = triggers[0];
  EXPECT_TRUE(m.collider->is_trigger());
  EXPECT_TRUE(m.entity->children().empty());
  EXPECT_EQ(m.entity->parent(), &t);
  EXPECT_GT(m.max.z - m.min.z, kStepTravel);
  EXPECT_LT(m.max.z, kFirstChunk.z);
  EXPECT_GT(m.min.z, kFirstChunk.z - 50);
  // Wide enough that the player cannot pass beside it.
  EXPECT_LE(m.min.x, kRoadCenterX - kRoadHalfWidth);
  EXPECT_GE(m.max.x, kRoadCenterX + kRoadHalfWidth);
}

TEST_F(ChunkTemplate, TheMarkersSpanTheRoadSurface) {
  EXPECT_LT(spawner.minx->position().x, spawner.maxx->position().x);
  EXPECT_GE(spawner.minx->position().x, -kRoadHalfWidth);
  EXPECT_LE(spawner.maxx->position().x, kRoadHalfWidth);
  EXPECT_LT(spawner.miny->position().z, spawner.maxy->position().z);
  EXPECT_LT(spawner.maxy->position().z, 0.0f);
  EXPECT_GT(spawner.miny->position().z, -kChunkLength);
  EXPECT_EQ(spawner.mask, content::layers::kSpawnMask);
}

TEST_F(ChunkTemplate, NothingOfTheChunkOccupiesAPlaceForTheSpawner) {
  for (const auto& b : testing_support::boxes(t, {}))
    EXPECT_EQ(content::layers::kSpawnMask & engine::layer_bit(b.entity->layer()), 0u)
        << b.entity->name;
  // Nor do the edges the chunk places when it starts.
  for (const auto& b : testing_support::boxes(content::kenar_template(w.engine), {}))
    EXPECT_EQ(content::layers::kSpawnMask & engine::layer_bit(b.entity->layer()), 0u)
        << b.entity->name;
}

TEST_F(ChunkTemplate, EdgesArePlacedAlongBothBarriersAsRootsOfTheirOwn) {
  auto& edges = *t.get_in_children<game::spawner31>();
  EXPECT_EQ(edges.spawnEnmy.get(), &content::kenar_template(w.engine));
  ASSERT_EQ(edges.spnPosns.size(), 20u);
  int left = 0, right = 0;
  for (const auto& p : edges.spnPosns) {
    (p->position().x < 0 ? left : right)++;
    EXPECT_NEAR(std::abs(p->position().x), kRoadHalfWidth - 0.5f, 1e-4f);
  }
  EXPECT_EQ(left, 10);
  EXPECT_EQ(right, 10);

  engine::Entity& edge = content::kenar_template(w.engine);
  EXPECT_EQ(edge.tag, "kenar");
  auto* c = edge.get<engine::Collider>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->is_trigger());
}

}  // namespace
