// Map-chunk streaming: each chunk trigger entered copies the chunk template once, one chunk
// length further down the road, at positions summed in 32-bit floats.
#include <gtest/gtest.h>

#include "tests/game/player/player_rig.h"

namespace {

using testing_support::PlayerRig;

std::vector<engine::Vec3> chunks(engine::Scene& scene) {
  std::vector<engine::Vec3> out;
  for (engine::Entity* e : scene.roots())
    if (e->name == "harita") out.push_back(e->position());
  return out;
}

// The Z of the chunks the streaming makes, as the game sums them: in floats, one step at a time.
std::vector<float> expected_chunk_z(int n) {
  const float harita1 = -160.0f;
  const float harita2 = -1137.3f;
  const float aralik = harita2 - harita1;
  std::vector<float> out;
  float z = harita2;
  for (int i = 0; i < n; ++i) out.push_back(z = z + aralik);
  return out;
}

TEST(ChunkStreaming, EachChunkTriggerMakesTheNextChunkAtTheFloatSum) {
  PlayerRig p;
  p.step();
  const std::vector<float> z = expected_chunk_z(10);
  for (int i = 0; i < 10; ++i) {
    engine::Entity& trigger = p.trigger("mapamk");
    p.player->on_trigger_enter(p.collider(trigger));
    EXPECT_FALSE(p.collider(trigger).enabled());
    p.step();
    EXPECT_EQ(p.w.scene().find("mapamk"), nullptr) << "the trigger is removed with the frame";
  }
  const std::vector<engine::Vec3> made = chunks(p.w.scene());
  ASSERT_EQ(made.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(made[i].x, 3.301073f);
    EXPECT_EQ(made[i].y, 19.98528f);
    EXPECT_EQ(made[i].z, z[i]) << "chunk " << i;
  }
  // What the sums come to: the first two as the road's plan gives them; from the sixth on they
  // drift from any product of the chunk length.
  EXPECT_FLOAT_EQ(z[0], -2114.6f);
  EXPECT_FLOAT_EQ(z[1], -3091.9f);
  EXPECT_EQ(p.w.log.count("SpawnOldu"), 10);
}

// With real physics: the player runs through a deep chunk trigger over many steps and gets one
// chunk from it.
TEST(ChunkStreaming, RunningThroughATriggerYieldsExactlyOneChunk) {
  PlayerRig p;
  p.body->set_axis_locks(engine::axis_lock::kPositionY | engine::axis_lock::kRotation);
  engine::Entity& trigger = p.w.scene().create("mapamk");
  trigger.tag = "mapamk";
  trigger.set_position({0, 0, -20});
  trigger.add<engine::BoxCollider>().set_trigger(true);
  trigger.get<engine::BoxCollider>()->set_size({20, 10, 10});
  p.w.scene().flush_loads();
  p.run_for(2);  // 60 units at runspeed 150: in, through and out of the trigger
  EXPECT_LT(p.entity->position().z, -40);
  EXPECT_EQ(chunks(p.w.scene()).size(), 1u);
  EXPECT_EQ(p.w.log.count("SpawnOldu"), 1);
}

}  // namespace
