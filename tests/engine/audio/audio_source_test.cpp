// Audio sources against the recording device: the two forms of play, one-shots, stop, and what
// "playing" means in game time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/master_volume.h"
#include "engine/audio/recording_audio_device.h"
#include "tests/support/test_world.h"

namespace {

using Kind = engine::AudioDevice::Kind;

// Puts one source on an entity of a test world and checks both what it asks of the device and
// whether it counts as playing. The fixture registers two silent clips, provides a recording
// device to the engine and installs the audio system, all before the test body runs. Requests from
// the source land in the device's entries in order, each with its kind, volume and started flag.
// Stepping the world moves the game time against which a clip runs out. The last test swaps in a
// device that only counts releases.
engine::Clip seconds_of_silence(float seconds) {
  engine::Clip c;
  c.samples.assign(static_cast<std::size_t>(seconds * engine::Clip::kSampleRate), 0.0f);
  return c;
}

struct Audio : testing::Test {
  engine::ClipLibrary clips;
  testing_support::TestWorld w;
  // Built from the world's clock and the clip library, so both must be declared above it.
  engine::RecordingAudioDevice device{w.engine.time(), clips};
  engine::Entity& player = w.scene().create("player");
  engine::AudioSource& sgs = player.add<engine::AudioSource>();

  void SetUp() override {
    clips.add("running", seconds_of_silence(0.5f));
    clips.add("jump", seconds_of_silence(0.25f));
    w.engine.provide<engine::AudioDevice>(&device);
    engine::AudioSystem::install(w.engine);
    sgs.clip = "running";
    w.scene().flush_loads();
    w.step();
  }
  // Members are destroyed in reverse order, so the device goes before the world; unhooking it
  // keeps the engine from calling a dead device while its scene goes.
  void TearDown() override { w.engine.provide<engine::AudioDevice>(nullptr); }
  // started flags of the recorded requests, in order
  std::vector<bool> started() const {
    std::vector<bool> out;
    for (auto& e : device.entries()) out.push_back(e.started);
    return out;
  }
};

TEST_F(Audio, PlayLetsAPlayingClipContinueAndRestartDoesNot) {
  sgs.play();
  w.run_for(0.25f);
  sgs.play();          // continues
  sgs.play_restart();  // starts over: playing until 0.5 s from now
  // Now at 0.65 s: the first play would have ended at 0.5 s, but the restart at 0.25 s moved the
  // end to 0.75 s.
  w.run_for(0.4f);
  EXPECT_TRUE(sgs.playing());
  w.run_for(0.2f);
  EXPECT_FALSE(sgs.playing());
  sgs.play();  // over, so it starts again
  EXPECT_THAT(started(), testing::ElementsAre(true, false, true, true));
  EXPECT_EQ(device.entries().front().source, "player");
  // The play that merely continued is counted too, while the restart has a kind of its own.
  EXPECT_EQ(device.count("running", Kind::Play), 3);
}

TEST_F(Audio, LoopingClipPlaysUntilStopped) {
  sgs.loop = true;
  sgs.play();
  // Six times the clip's 0.5 s, so only looping can keep it playing.
  w.run_for(3);
  EXPECT_TRUE(sgs.playing());
  sgs.stop();
  EXPECT_FALSE(sgs.playing());
  sgs.play();
  EXPECT_TRUE(device.entries().back().started);
}

TEST_F(Audio, OneShotPlaysOverTheOwnClipWithoutTouchingIt) {
  sgs.volume = 0.5f;
  sgs.play();
  sgs.play_one_shot("jump", 0.8f);
  sgs.stop();
  sgs.play_one_shot("jump");
  EXPECT_FALSE(sgs.playing());
  ASSERT_EQ(device.entries().size(), 4u);
  EXPECT_EQ(device.entries()[1].kind, Kind::OneShot);
  // Source volume times the one-shot's own: 0.5 * 0.8.
  EXPECT_FLOAT_EQ(device.entries()[1].volume, 0.4f);
  EXPECT_EQ(device.count("jump", Kind::OneShot), 2);
  EXPECT_EQ(device.entries()[2].kind, Kind::Stop);
}

TEST_F(Audio, ThePlayersMasterVolumeScalesEveryRequestFromItsNextOne) {
  sgs.volume = 0.5f;
  sgs.play();
  engine::MasterVolume master{0.25f};
  w.engine.provide(&master);
  sgs.play();  // the clip plays on, at the new volume
  sgs.play_one_shot("jump", 0.8f);
  // The engine holds a pointer, so the new value reaches the next request without providing it
  // again.
  master.value = 0;
  sgs.play();
  w.engine.provide<engine::MasterVolume>(nullptr);
  ASSERT_EQ(device.entries().size(), 4u);
  EXPECT_FLOAT_EQ(device.entries()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(device.entries()[1].volume, 0.125f);
  // All three factors multiply: 0.5 * 0.8 * 0.25.
  EXPECT_FLOAT_EQ(device.entries()[2].volume, 0.1f);
  EXPECT_FLOAT_EQ(device.entries()[3].volume, 0);
}

TEST_F(Audio, UnknownClipIsRecordedButNeverPlaying) {
  sgs.clip = "nothing";
  sgs.play();
  EXPECT_FALSE(sgs.playing());
  EXPECT_EQ(device.count("nothing", Kind::Play), 1);
}

TEST_F(Audio, WithoutADeviceEverythingIsSilent) {
  w.engine.provide<engine::AudioDevice>(nullptr);
  sgs.play();
  sgs.play_one_shot("jump");
  EXPECT_FALSE(sgs.playing());
  sgs.stop();
  EXPECT_TRUE(device.entries().empty());
}

TEST_F(Audio, InactiveSourceIsSilentAndDeactivationStopsIt) {
  sgs.loop = true;
  sgs.play();
  player.set_active(false);
  w.step();
  EXPECT_FALSE(sgs.playing());
  sgs.play();
  sgs.play_one_shot("jump");
  // Only the first play is recorded: deactivation ends the clip without a stop entry, and requests
  // from an inactive source are dropped.
  EXPECT_EQ(device.entries().size(), 1u);
}

TEST_F(Audio, PlayOnActivatePlaysAtEveryActivation) {
  auto& pump = w.scene().create("pump");
  auto& src = pump.add<engine::AudioSource>();
  src.clip = "jump";
  src.play_on_activate = true;
  w.scene().flush_loads();
  w.step();  // first shown
  pump.set_active(false);
  w.step();
  pump.set_active(true);
  w.step();
  // One for the first showing and one for the reactivation, recorded as restarts rather than
  // plays.
  EXPECT_EQ(device.count("jump", Kind::Restart), 2);
  EXPECT_TRUE(src.playing());
  // A copy of a source already seen still plays when it first shows.
  w.scene().instantiate(pump, {});
  w.step();
  EXPECT_EQ(device.count("jump", Kind::Restart), 3);
}

// Counts what the device is told about sources going away.
struct ReleaseCounter : engine::AudioDevice {
  int releases = 0;
  void submit(const Request&) override {}
  bool playing(const engine::AudioSource&) const override { return false; }
  void release(const engine::AudioSource&) override { ++releases; }
};

TEST(AudioVoices, DroppedWhenTheSourceIsDestroyedOrItsSceneDiscarded) {
  // Declared before the world so that it outlives it.
  ReleaseCounter device;
  testing_support::TestWorld w;
  w.engine.provide<engine::AudioDevice>(&device);
  auto& zombie = w.scene().create("zombie");
  zombie.add<engine::AudioSource>();
  w.scene().create("head", &zombie).add<engine::AudioSource>();
  w.scene().flush_loads();
  w.scene().destroy(zombie);
  w.step();
  // Only the parent was destroyed, yet the child's source is released as well.
  EXPECT_EQ(device.releases, 2);
  // A scene load discards every source of the old scene.
  w.scene().create("other").add<engine::AudioSource>();
  w.scene().flush_loads();
  w.engine.scenes().register_scene(0, [](engine::Scene&) {});
  ASSERT_TRUE(w.engine.load_scene(0));
  EXPECT_EQ(device.releases, 3);
  w.engine.provide<engine::AudioDevice>(nullptr);
}

}  // namespace
