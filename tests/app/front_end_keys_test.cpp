// Escape, F3, F11 and M in a headless run, from a script: the pause holds the run (game time
// stands still, nothing steps) until a later line resumes it or nothing could, and the other
// keys set what the dump and the recording device show.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/application.h"
#include "app/engine_systems.h"
#include "app/headless_loop.h"
#include "app/input_script.h"
#include "app/script_player.h"
#include "app_test_support.h"
#include "content/content.h"
#include "content/sounds.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/engine.h"
#include "engine/input/front_end.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"

namespace app {
namespace {

constexpr double kFrame = 1.0 / 60;
const Game kRealGame{content::register_scenes, content::dump_game_state};

class ScriptedPause : public ::testing::Test {
 protected:
  // Runs the real run scene for `seconds` under `script`; returns the dump.
  nlohmann::json run(double seconds, const std::string& script) {
    testing::write_bytes(dir_ / "script.txt", script);
    Options o;
    o.headless = true;
    o.scene = 2;
    o.seconds = seconds;
    o.data_dir = dir_.path().string();
    o.script = (dir_ / "script.txt").string();
    o.dump = (dir_ / "dump.json").string();
    std::ostringstream err;
    EXPECT_EQ(run_zombierun(o, kRealGame, err), 0);
    EXPECT_EQ(err.str(), "");
    return nlohmann::json::parse(testing::read_bytes(dir_ / "dump.json"));
  }

  testing::ScratchDir dir_;
};

TEST_F(ScriptedPause, EscapeHoldsTheRunUntilALaterLineResumesItOrNothingCan) {
  const struct {
    const char* what;
    std::string script;
    bool paused;
    long long frames;   // frames stepped
    double paused_for;  // seconds stood paused, all pauses together
  } cases[] = {
      // The frame that would end at 1 s does not step; with no line left nothing can resume.
      {"escape alone", "1 key down escape\n1 key up escape\n", true, 59, kFrame},
      // The run's pause screen resumes through its 3-2-1: a second escape starts it.
      {"escape again", "1 key down escape\n2 key down escape\n", false, 480, 4.0},
      {"escape during the countdown", "1 key down escape\n2 key down escape\n3 key down escape\n",
       true, 59, 2.0 + kFrame},
      // Taps go to the pause screen's buttons; a tap beside them resumes nothing.
      {"space", "1 key down escape\n2 key down space\n", true, 59, 1.0 + kFrame},
      {"a finger", "1 key down escape\n1.5 touch down 0 100 650\n", true, 59, 0.5 + kFrame},
      // The button acts in its frame, which steps; the pause holds the next one. A button of the
      // run under the pause screen takes no click.
      {"the pause button, then a click", "1 click duraklat\n1.25 click reload\n", true, 60, 0.25},
      {"the pause button, then resume", "1 click duraklat\n1.5 click devam\n", false, 480,
       3.5 - kFrame},
      // A pause longer than the run: it ends once the pause has lasted the run's 8 s.
      {"resumed too late", "1 key down escape\n9 key down escape\n", true, 59, 8.0},
      {"two escapes at once", "1 key down escape\n1 key down escape\n", false, 480, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const nlohmann::json d = run(8, c.script);
    EXPECT_EQ(d["scene"], 2);
    EXPECT_EQ(d["frames"], c.frames);
    EXPECT_NEAR(d["time"].get<double>(), c.frames * kFrame, 1e-4) << "game time stood still";
    EXPECT_EQ(d["front_end"]["paused"], c.paused);
    EXPECT_NEAR(d["front_end"]["paused_seconds"].get<double>(), c.paused_for, 1e-4);
  }
}

// The keys on the real run scene through the loop itself, with the recording device the app
// gives a headless run.
TEST(ScriptedKeys, F3F11AndMToggleWhatTheFrontEndAndTheRecordingDeviceShow) {
  const struct {
    const char* script;
    bool frame_figures, fullscreen, muted;
  } cases[] = {
      {"0.5 key down m\n", false, false, true},
      {"0.5 key down m\n0.5 key up m\n1.0 key down m\n", false, false, false},
      {"0.5 key down f3\n", true, false, false},
      {"0.5 key down f11\n0.6 key down f3\n0.7 key down f3\n", false, true, false},
      // They act while paused too, and Escape's second press resumes (after the run's 3-2-1).
      {"0.2 key down escape\n0.5 key down m\n0.6 key down f3\n0.8 key down escape\n", true, false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    engine::NullLog log;
    engine::MemoryStore store;
    engine::SeededRandom random(1);
    engine::ClipLibrary clips;
    content::add_game_clips(clips);
    std::shared_ptr<void> audio;
    engine::FrontEnd front;
    engine::Engine engine(log, store, random);
    engine.provide(&front);
    install_engine_systems(engine);
    audio = provide_headless_audio(engine, clips);
    content::register_scenes(engine.scenes());
    engine.load_scene(2);
    ScriptPlayer script(parse_script(c.script, "s").events);
    std::ostringstream err;
    EXPECT_EQ(run_headless(engine, {60, 4.5, 600}, &script, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_FALSE(front.paused());
    EXPECT_EQ(front.state().frame_figures, c.frame_figures);
    EXPECT_EQ(front.state().fullscreen, c.fullscreen);
    EXPECT_EQ(front.state().muted, c.muted);
    auto* device =
        dynamic_cast<engine::RecordingAudioDevice*>(engine.service<engine::AudioDevice>());
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->muted(), c.muted);
    EXPECT_GT(device->count("running", engine::AudioDevice::Kind::Play), 0)
        << "muted or not, the requests are recorded";
  }
}

}  // namespace
}  // namespace app
