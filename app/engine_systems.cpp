#include "app/engine_systems.h"

#include "engine/anim/anim_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/clip_library.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/audio/stock_clips.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_system.h"

namespace app {
namespace {

// The silent device with the clips it needs to know how long each sound would play.
struct HeadlessAudio {
  explicit HeadlessAudio(const engine::Time& time) : device(time, clips) {
    engine::add_stock_clips(clips);
  }
  engine::ClipLibrary clips;
  engine::RecordingAudioDevice device;
};

}  // namespace

void install_engine_systems(engine::Engine& engine) {
  engine::PhysicsWorld::install(engine);
  engine::UiSystem::install(engine);
  engine::AnimSystem::install(engine);
  engine::AudioSystem::install(engine);
}

std::shared_ptr<void> provide_headless_audio(engine::Engine& engine) {
  auto audio = std::make_shared<HeadlessAudio>(engine.time());
  engine.provide<engine::AudioDevice>(&audio->device);
  return audio;
}

std::string act_on_button(engine::Engine& engine, ButtonAction action, const std::string& name) {
  engine::UiSystem* ui = engine.scene().system<engine::UiSystem>();
  if (!ui) return "this scene has no UI";
  const engine::UiResult done = action == ButtonAction::Press     ? ui->press(name)
                                : action == ButtonAction::Release ? ui->release(name)
                                                                  : ui->click(name);
  return done ? std::string() : done.error;
}

}  // namespace app
