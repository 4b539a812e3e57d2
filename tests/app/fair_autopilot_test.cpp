// The fair autopilot on the bare road: it sees only what the camera shows unhidden, acts on a
// zombie no sooner than 0.2 s after it came into view, and its runs are counted in the tally.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/fair_autopilot.h"
#include "app/fair_sight.h"
#include "app_test_support.h"
#include "content/layers.h"
#include "content/templates/templates.h"
#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/run_tally.h"
#include "game/weapons/tabancamk.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/content/bare_road_start.h"

namespace app {
namespace {

constexpr int kRunScene = 2;
constexpr float kDt = testing_support::RunWorld::kFrame;
// Where a zombie's root stands: 1 above the road.
constexpr float kZombieY = content::road::kRoadSurfaceY + 1;

// The bare road of the run scene with the shop's base values in the store (a loaded handgun),
// and whatever `extra` places on it, given the player's start.
struct Road {
  testing_support::RunWorld w;
  game::karakterözellikleri* player = nullptr;

  explicit Road(std::function<void(engine::Scene&, engine::Vec3)> extra = {},
                std::function<void(engine::SettingsStore&)> store = {}) {
    for (const game::keys::UpgradeKey& k : game::keys::kUpgradeKeys) {
      if (k.is_float)
        w.store.set_float(k.key, k.base);
      else
        w.store.set_int(k.key, static_cast<std::int32_t>(k.base));
    }
    if (store) store(w.store);
    player = &testing_support::start_bare_road(w, kRunScene, [extra](engine::Scene& s) {
      if (!extra) return;
      engine::Vec3 start{};
      s.for_each_entity([&start](engine::Entity& e) {
        if (e.tag == "Player") start = e.position();
      });
      extra(s, start);
    });
  }
  game::tabancamk& handgun() { return *player->entity().get_in_children<game::tabancamk>(); }
  game::RunTally& tally() { return *player->entity().get<game::RunTally>(); }
  const engine::Camera& camera() { return *player->entity().get_in_children<engine::Camera>(); }
  double now() { return w.engine.time().now; }
};

engine::Entity& place_zombie(engine::Scene& s, engine::Vec3 at, const char* name) {
  engine::Entity& z = s.instantiate(content::zombie_template(s.engine()), at);
  z.name = name;
  return z;
}

bool seen(const fair::Sight& sight, const char* name) {
  for (const fair::Seen& t : sight.things())
    if (t.root && t.root->name == name) return true;
  return false;
}

TEST(FairSight, SeesOnlyWhatTheCameraShowsUnhidden) {
  Road road([](engine::Scene& s, engine::Vec3 p) {
    place_zombie(s, {p.x, kZombieY, p.z - 30}, "ahead");
    // A wall of the kind that stops shots, between the camera and this one.
    place_zombie(s, {p.x + 6, kZombieY, p.z - 40}, "hidden");
    engine::Entity& wall = s.create("wall");
    wall.set_layer(content::layers::kWalls);
    wall.set_position({p.x + 6, 1, p.z - 20});
    wall.add<engine::BoxCollider>().set_size({9, 6, 1});
    place_zombie(s, {p.x, kZombieY, p.z + 8}, "behind");
    place_zombie(s, {p.x + 40, kZombieY, p.z - 6}, "aside");
  });
  fair::Sight sight;
  sight.look(road.w.engine, road.camera());
  EXPECT_TRUE(seen(sight, "ahead"));
  EXPECT_FALSE(seen(sight, "hidden")) << "a ray to its centre meets the wall first";
  EXPECT_FALSE(seen(sight, "behind"));
  EXPECT_FALSE(seen(sight, "aside")) << "outside the camera's view";
}

TEST(FairSight, AThingIsKnownAReactionTimeAfterItCameIntoView) {
  Road road([](engine::Scene& s, engine::Vec3 p) {
    place_zombie(s, {p.x, kZombieY, p.z - 60}, "ahead");
  });
  fair::Sight sight;
  const double first = road.now();
  std::vector<std::pair<double, bool>> known;
  while (road.now() < first + 0.3) {
    sight.look(road.w.engine, road.camera());
    for (const fair::Seen& t : sight.things())
      known.push_back({road.now() - first, t.known(road.now())});
    road.w.step();
  }
  ASSERT_FALSE(known.empty());
  // Game time sums 32-bit frames, so 0.2 s may end a hair short: then it is known a frame on.
  for (const auto& [since, is_known] : known) {
    if (since < fair::kReactionSeconds - 1e-6) {
      EXPECT_FALSE(is_known) << since << " s in view";
    }
    if (since > fair::kReactionSeconds + kDt) {
      EXPECT_TRUE(is_known) << since << " s in view";
    }
  }
  EXPECT_GT(known.back().first, fair::kReactionSeconds + kDt);
}

// The game time of the handgun's first shot, running the fair autopilot until `until`, with
// `at_frame` called before each frame.
std::optional<double> first_shot(Road& road, FairAutopilot& pilot, double until,
                                 const std::function<void()>& at_frame = {}) {
  const std::int32_t loaded = road.handgun().olanmermi;
  while (road.now() < until) {
    if (at_frame) at_frame();
    pilot.feed(road.w.engine, kDt);
    road.w.engine.step(kDt);
    if (road.handgun().olanmermi < loaded) return road.now();
  }
  return std::nullopt;
}

TEST(FairAutopilotRun, ShootsAZombieNoSoonerThanAReactionAfterItCameIntoView) {
  engine::Entity* zombie = nullptr;
  Road road([&zombie](engine::Scene& s, engine::Vec3 p) {
    zombie = &place_zombie(s, {p.x, kZombieY, p.z - 60}, "late");
    zombie->set_active(false);
  });
  FairAutopilot pilot({"none", true, 1, {}});
  // Nothing to shoot at for half a second; then the zombie steps out, straight ahead in range.
  const double shows = road.now() + 0.5;
  const std::optional<double> shot = first_shot(road, pilot, shows + 1, [&] {
    if (road.now() >= shows && !zombie->active_self()) zombie->set_active(true);
  });
  ASSERT_TRUE(shot) << "the zombie on the crosshair is shot";
  EXPECT_GE(*shot, shows + fair::kReactionSeconds);
  // The eyes look every third frame, and the tap lands in the frame after.
  EXPECT_LE(*shot, shows + fair::kReactionSeconds + 4 * kDt + 1e-6);
}

TEST(FairAutopilotRun, CountsItsKillsByWeaponInTheTally) {
  // A handgun that kills with one shot: the zombie ahead falls to it, far from the axe.
  Road road(
      [](engine::Scene& s, engine::Vec3 p) {
        place_zombie(s, {p.x, kZombieY, p.z - 50}, "z");
      },
      [](engine::SettingsStore& store) { store.set_int(game::keys::kDamage, 100); });
  FairAutopilot pilot({"none", true, 1, {}});
  ASSERT_TRUE(first_shot(road, pilot, road.now() + 1.5));
  road.w.run_for(0.2f);
  const game::RunTally& t = road.tally();
  EXPECT_EQ(t.kills[static_cast<int>(game::Hitter::Handgun)], 1);
  EXPECT_EQ(t.kills[static_cast<int>(game::Hitter::Axe)], 0);
  EXPECT_LE(t.critical_hits, t.head_shots);
  EXPECT_EQ(t.brain_juice, 10 * t.critical_hits);
}

// A recording keeps the fair autopilot's input as a player's: the replay, without it, ends with
// the same log and the same dump but for the autopilot's own section.
TEST(FairAutopilotRecording, ReplaysToTheRecordedRunsLogAndDump) {
  testing::ScratchDir dir;
  const auto at = [&dir](const std::string& name) { return "'" + (dir / name).string() + "'"; };
  const auto zombierun = [&](const std::string& args) {
    const int status = std::system(
        ("'" ZOMBIERUN_EXE "' --headless " + args + " >/dev/null 2>" + at("err.txt")).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  ASSERT_EQ(zombierun("--scene 1 --seconds 0.1 --data-dir " + at("data")), 0);
  const struct {
    const char* what;
    std::string run;
  } cases[] = {
      {"through the menus into the run", "--scene 0 --seconds 8"},
      // This seed's run dies, takes the revive, dies again and closes the game.
      {"a death, the revive and the end", "--scene 2 --seed 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(zombierun(c.run + " --autopilot=fair --data-dir " + at("data") + " --log " +
                        at("a.log") + " --dump " + at("a.json") + " --record " + at("rec.txt")),
              0);
    ASSERT_EQ(zombierun("--replay " + at("rec.txt") + " --log " + at("b.log") + " --dump " +
                        at("b.json")),
              0)
        << testing::read_bytes(dir / "err.txt");
    EXPECT_TRUE(testing::read_bytes(dir / "a.log") == testing::read_bytes(dir / "b.log"));
    nlohmann::json recorded = nlohmann::json::parse(testing::read_bytes(dir / "a.json"));
    const nlohmann::json replayed = nlohmann::json::parse(testing::read_bytes(dir / "b.json"));
    ASSERT_TRUE(recorded.contains("autopilot"));
    recorded.erase("autopilot");
    EXPECT_EQ(recorded, replayed);
  }
  const nlohmann::json last = nlohmann::json::parse(testing::read_bytes(dir / "a.json"));
  EXPECT_EQ(last["game"]["run"]["revives"], 1);
  EXPECT_EQ(last["game"]["run"]["dead"], true);
}

}  // namespace
}  // namespace app
