// The autopilot: it takes the player through the first door of real runs, steers with a finger
// on the left half off every button, swings only at a zombie close ahead, shoots and reloads the
// handgun on a real run, and a run without --autopilot gets no input from it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app/autopilot.h"
#include "app/engine_systems.h"
#include "app/headless_loop.h"
#include "app_test_support.h"
#include "content/content.h"
#include "content/sounds.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics/collider.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/touch_ownership.h"
#include "engine/ui/ui_rect.h"
#include "game/player/karakterozellikleri.h"
#include "game/weapons/tabancamk.h"
#include "menu/shop/progress/progress_keys.h"

namespace app {
namespace {

constexpr int kRunScene = 2;

// The real run scene, as `zombierun --headless --seed <seed>` builds it; `shop_values` puts the
// upgrade shops' base values in the store first, as the main menu does before a first run.
class RunWorld {
 public:
  explicit RunWorld(std::uint32_t seed, bool shop_values = false)
      : random_(seed), engine_(log_, store_, random_) {
    if (shop_values) {
      for (const game::keys::UpgradeKey& k : game::keys::kUpgradeKeys) {
        if (k.is_float)
          store_.set_float(k.key, k.base);
        else
          store_.set_int(k.key, static_cast<std::int32_t>(k.base));
      }
    }
    install_engine_systems(engine_);
    content::add_game_clips(clips_);
    audio_ = provide_headless_audio(engine_, clips_);
    content::register_scenes(engine_.scenes());
    engine_.load_scene(kRunScene);
  }
  engine::Engine& engine() { return engine_; }
  // How many times `clip` started playing, as its own clip or over another.
  int started(const std::string& clip) const {
    return static_cast<const engine::RecordingAudioDevice*>(audio_.get())->started(clip);
  }
  engine::Entity& tagged(const std::string& tag) {
    engine::Entity* found = nullptr;
    engine_.scene().for_each_entity([&](engine::Entity& e) {
      if (!found && e.tag == tag) found = &e;
    });
    EXPECT_TRUE(found) << "no entity tagged " << tag;
    return *found;
  }
  // The wall nearest ahead of the player, once the first chunk has placed its things.
  engine::Entity* first_wall() {
    engine::Entity* wall = nullptr;
    engine_.scene().for_each_entity([&](engine::Entity& e) {
      if (e.tag == "karsıduvar" && (!wall || e.position().z > wall->position().z)) wall = &e;
    });
    return wall;
  }

 private:
  engine::NullLog log_;
  engine::MemoryStore store_;
  engine::SeededRandom random_;
  engine::ClipLibrary clips_;  // these two before the engine, so they outlive it
  std::shared_ptr<void> audio_;
  engine::Engine engine_;
};

TEST(AutopilotRun, TakesThePlayerThroughTheFirstDoor) {
  // Seeds whose first wall stands near the start, with its door off the straight line on
  // either side of where the player starts.
  const struct {
    std::uint32_t seed;
    const char* door;
  } cases[] = {{25, "4 units to -X"},
               {103, "8 units to -X"},
               {139, "7 units to +X"},
               {157, "9 units to +X, near the barrier"}};
  for (const auto& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed) + ", door " + c.door);
    RunWorld world(c.seed);
    engine::Entity& player = world.tagged("Player");
    const engine::Vec3 start = player.position();
    std::ostringstream err;
    Autopilot autopilot;
    double now = 0.1;
    ASSERT_EQ(run_headless(world.engine(), {60, now}, nullptr, err, &autopilot), 0);
    const engine::Entity* wall = world.first_wall();
    ASSERT_TRUE(wall);
    const engine::Vec3 at = wall->position();
    // The door's trigger reaches 2.25 to each side; from farther out, running straight crashes.
    ASSERT_GT(std::abs(at.x - start.x), 2.75f) << "this seed's door no longer needs steering";
    ASSERT_LT(start.z - at.z, 120) << "this seed's first wall is no longer near the start";

    // Running at under 30 units a second, the player needs about 4 s to get there.
    while (player.position().z > at.z - 2 && now < 6) {
      now += 0.1;
      ASSERT_EQ(run_headless(world.engine(), {60, now}, nullptr, err, &autopilot), 0);
    }
    const auto* k = player.get<game::karakterözellikleri>();
    EXPECT_LT(player.position().z, at.z - 2) << "the player is beyond the wall";
    EXPECT_FALSE(k->öldümü);
    EXPECT_GT(k->currenthp, 0);
    EXPECT_EQ(err.str(), "");
  }
}

TEST(AutopilotRun, ShootsZombiesOnTheCrosshairAndReloadsTheEmptyHandgun) {
  RunWorld world(1, true);
  std::ostringstream err;
  Autopilot autopilot;
  ASSERT_EQ(run_headless(world.engine(), {60, 30.0}, nullptr, err, &autopilot), 0);
  EXPECT_EQ(err.str(), "") << "every press named one active button";
  const engine::Entity& player = world.tagged("Player");
  const auto* handgun = player.get_in_children<game::tabancamk>();
  ASSERT_TRUE(handgun);
  // More shots than a magazine holds: it reloaded on the way.
  EXPECT_GT(world.started("handgun"), handgun->maxjarjör);
  EXPECT_GE(world.started("reload"), 1);
  EXPECT_FALSE(player.get<game::karakterözellikleri>()->öldümü);
}

TEST(AutopilotRun, WithAMagazineOfNoSizeItNeverPressesReload) {
  RunWorld world(1);  // no shop values: the handgun's magazine holds nothing
  std::ostringstream err;
  Autopilot autopilot;
  ASSERT_EQ(run_headless(world.engine(), {60, 15.0}, nullptr, err, &autopilot), 0);
  EXPECT_EQ(world.started("handgun"), 0);
  EXPECT_EQ(world.started("reload"), 0);
}

// Counts the frames that showed a touch and the presses of the primary button (a first finger
// going down is one too).
class InputProbe : public engine::ComponentOf<InputProbe> {
 public:
  void update() override {
    if (input().touch_count() > 0) ++touched;
    if (input().mouse_button_went_down()) ++presses;
    get<engine::Label>()->text = std::to_string(touched) + " " + std::to_string(presses);
  }
  int touched = 0, presses = 0;
};

// A player standing at the origin facing -Z, as in a run, and a zombie's hand in front of it.
struct Hand {
  float x, ahead;
  bool live = true;
};

void probe_scene(engine::Scene& s, Hand hand) {
  auto& player = s.create("Player");
  player.tag = "Player";
  player.set_rotation(engine::Quat::axis_angle(engine::Vec3::up(), 180));
  auto& probe = s.create("probe");
  probe.add<engine::Label>();
  probe.add<InputProbe>();
  auto& zombie = s.create("zombie");
  zombie.set_position({hand.x - 0.3f, 0, -hand.ahead});
  auto& sagel = zombie.create_child("sagel");
  sagel.tag = "sagel";
  sagel.set_local_position({0.3f, 0, 0});
  auto& trigger = sagel.add<engine::SphereCollider>();
  trigger.set_trigger(true);
  trigger.set_enabled(hand.live);
}

class AutopilotInput : public ::testing::Test {
 protected:
  // Runs the probe scene for a second; returns the probe's "<frames touched> <presses>".
  std::string run(bool autopilot, Hand hand) {
    return run_scene(autopilot, [hand](engine::Scene& s) { probe_scene(s, hand); });
  }
  // Runs the scene `build` makes for a second; returns the label of its "probe".
  std::string run_scene(bool autopilot, std::function<void(engine::Scene&)> build) {
    const Game game{[build](engine::SceneLoader& scenes) { scenes.register_scene(0, build); }, {}};
    Options o;
    o.headless = true;
    o.seconds = 1;
    o.autopilot = autopilot;
    o.data_dir = dir_.path().string();
    o.dump = (dir_ / "dump.json").string();
    o.log = (dir_ / "log.txt").string();
    std::ostringstream err;
    EXPECT_EQ(run_zombierun(o, game, err), 0);
    EXPECT_EQ(err.str(), "") << "the autopilot is silent";
    EXPECT_EQ(testing::read_bytes(dir_ / "log.txt"), "") << "and writes nothing to the game's log";
    return nlohmann::json::parse(testing::read_bytes(dir_ / "dump.json"))["labels"]["probe"];
  }
  testing::ScratchDir dir_;
};

TEST_F(AutopilotInput, WithoutTheFlagNothingIsFed) {
  EXPECT_EQ(run(false, {0.3f, 3.5f}), "0 0");
}

TEST_F(AutopilotInput, SwingsOnlyAtALiveZombieCloseAhead) {
  // Finger 0 goes down before the first frame and stays, which is a press; a swing takes 0.4 s.
  const struct {
    const char* what;
    Hand hand;
    std::string probe;
  } cases[] = {
      {"close ahead", {0.3f, 3.5f}, "60 3"},
      {"far ahead", {0.3f, 20}, "60 1"},
      {"close, beside the lane", {4, 3.5f}, "60 1"},
      {"close, already dead", {0.3f, 3.5f, false}, "60 1"},
      {"passed", {0.3f, -2}, "60 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run(true, c.hand), c.probe);
  }
}

// Where the steering finger went down and whether the game has it: "<x> <y> <frames the
// finger was the game's> <presses of the primary button the game saw>".
class FingerProbe : public engine::ComponentOf<FingerProbe> {
 public:
  void update() override {
    for (const engine::Touch& t : input().touches())
      if (t.phase == engine::TouchPhase::Began) down = t.position;
    if (const engine::Touch* t = engine::first_free_touch(scene()); t && t->id == 0) ++free;
    if (engine::press_free(scene())) ++presses;
    get<engine::Label>()->text = std::to_string(static_cast<int>(down.x)) + " " +
                                 std::to_string(static_cast<int>(down.y)) + " " +
                                 std::to_string(free) + " " + std::to_string(presses);
  }
  engine::Vec2 down{-1, -1};
  int free = 0, presses = 0;
};

TEST_F(AutopilotInput, TheFingerGoesDownOnTheLeftHalfOffTheButtonsAndStillSwings) {
  // A button where the finger would go first (a quarter across, half down), a zombie close ahead.
  const std::string probe = run_scene(true, [](engine::Scene& s) {
    probe_scene(s, {0.3f, 3.5f});
    s.find("probe")->add<FingerProbe>();
    auto& button = s.create("Canvas").create_child("in_the_way");
    auto& rect = button.add<engine::UiRect>();
    rect.anchor_min = rect.anchor_max = {0.25f, 0.5f};
    rect.offset_min = {-60, -60};
    rect.offset_max = {60, 60};
    button.add<engine::Button>();
  });
  // The next spot down the left half's middle; the finger is the game's in every frame, and the
  // swings count as the game's presses, the finger's own first one included.
  EXPECT_EQ(probe, "320 504 60 3");
}

// Clears the display variables for one test and puts them back after it.
class NoDisplay {
 public:
  NoDisplay() {
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
  }
  ~NoDisplay() {
    for (auto& [name, v] : saved_)
      if (v) setenv(name, v->c_str(), 1);
  }

 private:
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(AutopilotInput, AWindowRunWithoutADisplayIsRefusedBeforeAnythingOpens) {
  NoDisplay no_display;
  Options o;
  o.autopilot = true;
  o.data_dir = dir_.path().string();
  std::ostringstream err;
  const Game game{[](engine::SceneLoader& scenes) {
                    scenes.register_scene(0, [](engine::Scene& s) { probe_scene(s, {0, 20}); });
                  },
                  {}};
  EXPECT_EQ(run_zombierun(o, game, err), 2);
  const auto lines = testing::lines_of(err.str());
  ASSERT_EQ(lines.size(), 1u) << err.str();
  EXPECT_NE(lines[0].find(ZOMBIERUN_HAS_WINDOW ? "no display" : "no window"), std::string::npos)
      << lines[0];
  EXPECT_FALSE(std::filesystem::exists(dir_ / "progress.db")) << "nothing was opened";
}

}  // namespace
}  // namespace app
