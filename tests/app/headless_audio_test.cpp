// A headless run is heard through the recording device, which times each sound by the clips
// the app hands it: the player's footsteps start once and keep looping.
#include <gtest/gtest.h>

#include <memory>

#include "app/engine_systems.h"
#include "content/content.h"
#include "content/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"

namespace app {
namespace {

TEST(HeadlessAudio, TheRunsFootstepsLoopThroughTheRecordingDevice) {
  engine::NullLog log;
  engine::MemoryStore store;
  engine::SeededRandom random(25);
  engine::ClipLibrary clips;
  content::add_game_clips(clips);
  std::shared_ptr<void> audio;
  engine::Engine engine(log, store, random);
  install_engine_systems(engine);
  audio = provide_headless_audio(engine, clips);
  content::register_scenes(engine.scenes());
  engine.load_scene(2);
  for (int i = 0; i < 60; ++i) engine.step(1.0f / 60);

  auto* device = dynamic_cast<engine::RecordingAudioDevice*>(engine.service<engine::AudioDevice>());
  ASSERT_NE(device, nullptr);
  engine::Entity* player = engine.scene().find("Player");
  ASSERT_NE(player, nullptr);
  const engine::AudioSource* steps = player->get<engine::AudioSource>();
  ASSERT_NE(steps, nullptr);
  EXPECT_TRUE(device->playing(*steps));
  // Asked for every frame, started once: the clip's length is known, so the loop carries on.
  int started = 0;
  for (const auto& e : device->entries())
    if (e.clip == "running" && e.kind == engine::AudioDevice::Kind::Play && e.started) ++started;
  EXPECT_EQ(started, 1);
  EXPECT_GT(device->count("running", engine::AudioDevice::Kind::Play), 30);
}

}  // namespace
}  // namespace app
