// What the trailing cleaner may take on the real road: an edge stretch stays, and answers the
// first touch anywhere along it, until the player has passed it; nothing goes while any part of
// it is still in front of the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "content/scenes/run_scene.h"
#include "content/templates/templates.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/karakterozellikleri.h"
#include "tests/content/run_world.h"

namespace {

using testing_support::RunWorld;

constexpr int kRunScene = 2;
constexpr int kClearRoad = 92;

// Both chunks of the run, the player and the trailing cleaner; the spawners find every place
// taken, so only what `extra` places stands on the road.
void register_clear_road(RunWorld& w, std::function<void(engine::Scene&)> extra = {}) {
  w.engine.scenes().register_scene(kClearRoad, [extra](engine::Scene& scene) {
    content::setup_layers(scene);
    engine::Entity& chunk = content::chunk_template(scene.engine());
    for (float z : {content::kFirstChunkZ, content::kSecondChunkZ}) {
      engine::Entity& road =
          scene.instantiate(chunk, {content::road::kChunkX, content::road::kChunkY, z});
      road.get<game::SpawnerBaBa>()->mask = engine::kAllLayers;
    }
    engine::Entity& player = content::add_player(scene, content::add_run_hud(scene), chunk);
    content::add_cleaner(scene, player);
    if (extra) extra(scene);
  });
}

bool cleaned(const engine::Entity& root) {
  const std::string& n = root.name;
  return n == "kenar" || n.rfind("engel", 0) == 0 || n == "kapiliduvar";
}

// The front end (lowest Z, the road runs towards -Z) of everything solid or not under `root`.
float front_z(const engine::Entity& root) {
  float z = std::numeric_limits<float>::max();
  for (const engine::BoxCollider* b : root.get_all_in_children<engine::BoxCollider>())
    z = std::min(z, b->entity().position().z + b->center().z - b->size().z / 2);
  return z;
}

// Follows every root the cleaner may take and records those that went while some part of them
// was still in front of the camera.
struct RemovalWatch {
  struct Seen {
    engine::Ref<engine::Entity> root;
    std::string name;
    float front;
  };
  std::vector<Seen> seen;
  std::vector<std::string> early;  // "name: front - camera"
  int removed = 0;

  void before_step(engine::Scene& scene) {
    for (engine::Entity* r : scene.roots()) {
      if (!cleaned(*r)) continue;
      auto it =
          std::find_if(seen.begin(), seen.end(), [r](const Seen& s) { return s.root.get() == r; });
      if (it == seen.end()) seen.push_back({engine::Ref<engine::Entity>(*r), r->name, 0});
    }
    for (Seen& s : seen)
      if (s.root) s.front = front_z(*s.root);
  }
  void after_step(float camera_z) {
    for (auto it = seen.begin(); it != seen.end();) {
      if (it->root) {
        ++it;
        continue;
      }
      ++removed;
      if (it->front < camera_z)
        early.push_back(it->name + ": " + std::to_string(camera_z - it->front) + " ahead");
      it = seen.erase(it);
    }
  }
};

struct Road {
  RunWorld w;
  game::karakterözellikleri* player = nullptr;
  float finger = 640;
  RemovalWatch watch;

  void load(int index) {
    ASSERT_TRUE(w.engine.load_scene(index));
    w.engine.input().touch_down(0, {finger, 400});
    w.step();
    player = w.scene().all<game::karakterözellikleri>()[0];
  }
  float camera_z() const { return player->fpsCamera->position().z; }
  void step() {
    watch.before_step(w.scene());
    w.step();
    watch.after_step(camera_z());
  }
  // Drags the finger each frame so that the player heads for world X `x` and holds it there.
  void steer_for(float seconds, float x) {
    const double end = w.engine.time().now + seconds;
    while (!w.engine.time().reached(end)) {
      const float off = x - player->entity().position().x;
      const float vx = player->entity().get<engine::RigidBody>()->velocity().x;
      // The player's right, and the screen's, is world -X.
      finger += std::clamp(-(8 * off - 0.8f * vx), -40.0f, 40.0f);
      w.engine.input().touch_move(0, {finger, 400});
      step();
    }
  }
  std::vector<engine::Entity*> edges() {
    std::vector<engine::Entity*> out;
    for (engine::Entity* r : w.scene().roots())
      if (r->name == "kenar") out.push_back(r);
    return out;
  }
};

// Hugging one barrier, the player brushes the edge of every stretch it runs along, each once.
TEST(RoadEdges, EveryStretchAnswersTheFirstTouchAlongItUntilThePlayerHasPassedIt) {
  Road r;
  register_clear_road(r.w);
  r.load(kClearRoad);
  EXPECT_EQ(r.edges().size(), 40u) << "ten stretches a side on each of the two chunks";
  // Inside the left edge's trigger (seen from above, +X), short of the barrier.
  const float hug = content::road::kRoadCenterX + content::road::kRoadHalfWidth - 1.3f;
  const float start_z = r.player->entity().position().z;
  r.steer_for(12, hug);
  const float end_z = r.player->entity().position().z;
  ASSERT_FALSE(r.player->öldümü);
  EXPECT_NEAR(r.player->entity().position().x, hug, 0.3f);
  // The stretches run from the chunk's start towards -Z; the player reached the edge within the
  // first one and ran along the ones after it.
  const float stretch = content::road::kChunkLength / 10;
  const int reached = static_cast<int>((content::kFirstChunkZ - end_z) / stretch) + 1;
  ASSERT_GE(reached, 4);
  EXPECT_EQ(r.w.log.count("Kenara carptı"), reached) << "ran from z " << start_z << " to " << end_z;
  EXPECT_TRUE(r.watch.early.empty()) << testing::PrintToString(r.watch.early);
  // The far side's stretches that the player has left well behind are gone; none ahead is.
  for (engine::Entity* e : r.edges()) {
    if (e->position().x < content::road::kRoadCenterX) {
      EXPECT_LT(front_z(*e), r.camera_z() + 25) << "a passed stretch stays";
    }
  }
  int ahead = 0;  // on the first chunk
  for (engine::Entity* e : r.edges())
    ahead += e->position().z > content::kSecondChunkZ && front_z(*e) < r.camera_z() ? 1 : 0;
  EXPECT_EQ(ahead, 20 - 2 * (reached - 1));
}

// Each obstacle stands beside the player's path and is taken by the cleaner only once the
// player has left all of it behind.
TEST(RoadObstacles, AreRemovedOnlyOnceWhollyBehindTheCamera) {
  struct Placed {
    engine::Entity& (*item)(engine::Engine&);
    float height, x, z;
  };
  const Placed placed[] = {
      {content::engel_template, 7.58f, 7.5f, -230},   // the bus
      {content::engel1_template, 4.37f, -7, -280},    // the concrete barrier
      {content::engel3_template, 0, 6, -320},         // the sandbags
      {content::engel4_template, 4.23f, -7, -360},    // the car
      {content::engel4_template, 4.23f, 6.5f, -400},  // another car, on the other side
  };
  Road r;
  register_clear_road(r.w, [&placed](engine::Scene& scene) {
    for (const Placed& p : placed)
      scene.instantiate(p.item(scene.engine()), {content::road::kRoadCenterX + p.x, p.height, p.z});
  });
  r.load(kClearRoad);
  r.steer_for(12, content::road::kRoadCenterX);
  ASSERT_FALSE(r.player->öldümü);
  EXPECT_EQ(r.w.log.count("Ortaya carptı"), 0) << "they stand beside the path";
  EXPECT_EQ(r.w.log.count("aga engele değdi amk"), 5);
  EXPECT_TRUE(r.watch.early.empty()) << testing::PrintToString(r.watch.early);
  // The chunk the player's run called up further down the road fills itself; only these count.
  for (engine::Entity* root : r.w.scene().roots()) {
    if (root->position().z > content::kSecondChunkZ) {
      EXPECT_FALSE(root->name.rfind("engel", 0) == 0)
          << root->name << " at z " << root->position().z << " is left behind";
    }
  }
}

// The whole run scene as it is played, steered straight down the middle until the run ends or
// half a minute is up: whatever the cleaner takes is wholly behind the camera.
TEST(RunSceneCleaner, TakesNothingStillInFrontOfTheCamera) {
  Road r;
  r.load(kRunScene);
  const double end = r.w.engine.time().now + 30;
  while (r.w.engine.time().now < end && !r.player->öldümü) r.step();
  EXPECT_GT(r.watch.removed, 5);
  EXPECT_TRUE(r.watch.early.empty())
      << r.watch.early.size() << " early, first " << r.watch.early.front();
}

}  // namespace
