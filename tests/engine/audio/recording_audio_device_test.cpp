// The recording device over a long run: it keeps only the latest requests whole, while the
// counts (by kind and of clips started) cover every request since the start or the last clear.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/recording_audio_device.h"
#include "tests/support/test_world.h"

namespace {

using Device = engine::RecordingAudioDevice;
using Kind = engine::AudioDevice::Kind;

struct LongRun : testing::Test {
  engine::ClipLibrary clips;
  testing_support::TestWorld w;
  Device device{w.engine.time(), clips};
  engine::Entity& player = w.scene().create("player");
  engine::AudioSource& sgs = player.add<engine::AudioSource>();

  void SetUp() override {
    engine::Clip second;
    second.samples.assign(engine::Clip::kSampleRate, 0.0f);
    clips.add("running", second);
    w.engine.provide<engine::AudioDevice>(&device);
    engine::AudioSystem::install(w.engine);
    sgs.clip = "running";
    w.scene().flush_loads();
    w.step();
  }
  void TearDown() override { w.engine.provide<engine::AudioDevice>(nullptr); }

  // Five requests of the own clip and a stop around a window's worth of one-shots.
  void run() {
    sgs.play();  // starts
    sgs.play();  // continues
    sgs.play();  // continues
    sgs.play_restart();
    for (std::size_t i = 0; i < Device::kKeptEntries; ++i) sgs.play_one_shot("jump");
    sgs.stop();
  }
};

TEST_F(LongRun, KeepsTheLatestRequestsAndCountsThemAll) {
  run();
  ASSERT_EQ(device.entries().size(), Device::kKeptEntries);
  // The first five are gone: the own clip's four requests and the first one-shot.
  EXPECT_EQ(device.entries().front().kind, Kind::OneShot);
  EXPECT_EQ(device.entries().back().kind, Kind::Stop);

  EXPECT_EQ(device.count("running", Kind::Play), 3);
  EXPECT_EQ(device.count("running", Kind::Restart), 1);
  EXPECT_EQ(device.count("jump", Kind::OneShot), static_cast<int>(Device::kKeptEntries));
  EXPECT_EQ(device.count("", Kind::Stop), 1);
  EXPECT_EQ(device.count("jump", Kind::Play), 0);

  // A Play that let the clip continue started nothing; a stop starts nothing.
  EXPECT_EQ(device.started("running"), 2);
  EXPECT_EQ(device.started("jump"), static_cast<int>(Device::kKeptEntries));
  EXPECT_EQ(device.started("nothing"), 0);
  EXPECT_THAT(device.started_counts(),
              testing::ElementsAre(testing::Pair("jump", static_cast<int>(Device::kKeptEntries)),
                                   testing::Pair("running", 2)));
}

TEST_F(LongRun, ClearForgetsEntriesAndCounts) {
  run();
  device.clear();
  EXPECT_TRUE(device.entries().empty());
  EXPECT_EQ(device.count("running", Kind::Play), 0);
  EXPECT_EQ(device.started("jump"), 0);
  EXPECT_TRUE(device.started_counts().empty());
}

}  // namespace
