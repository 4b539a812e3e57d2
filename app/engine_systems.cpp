/*
 * Wires the per-scene systems into an engine, gives a headless run its audio device and turns a
 * button name into a UI action; run_zombierun makes the first two calls in that order, before it
 * loads the first scene.
 */
#include "app/engine_systems.h"

#include "engine/anim/anim_system.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/recording_audio_device.h"
#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/ui_system.h"

namespace app {

void install_engine_systems(engine::Engine& engine) {
  engine::PhysicsWorld::install(engine);
  engine::UiSystem::install(engine);
  engine::AnimSystem::install(engine);
  engine::AudioSystem::install(engine);
}

std::shared_ptr<void> provide_headless_audio(engine::Engine& engine,
                                             const engine::ClipLibrary& clips) {
  auto device = std::make_shared<engine::RecordingAudioDevice>(engine.time(), clips);
  // The engine gets a bare pointer, so the owner returned below keeps the device alive; held as
  // void, it still runs the device's own destructor.
  engine.provide<engine::AudioDevice>(device.get());
  return device;
}

std::string act_on_button(engine::Engine& engine, ButtonAction action, const std::string& name) {
  // Fetched on each call, since the system belongs to the current scene.
  engine::UiSystem* ui = engine.scene().system<engine::UiSystem>();
  if (!ui) return "this scene has no UI";
  // Whatever is neither Press nor Release ends as a click.
  const engine::UiResult done = action == ButtonAction::Press     ? ui->press(name)
                                : action == ButtonAction::Release ? ui->release(name)
                                                                  : ui->click(name);
  return done ? std::string() : done.error;
}

}  // namespace app
