/*
 * Chooses one of two audio devices at construction and hands it to the engine. From then on
 * exactly one of sound_ and silent_ is set, and the later calls test those pointers to find which
 * to drive.
 */
#include "engine/platform/window_audio.h"

#include <iostream>

#include "engine/audio/recording_audio_device.h"
#include "engine/core/engine.h"
#include "engine/platform/sdl_audio_device.h"

namespace engine {

WindowAudio::WindowAudio(Engine& engine, const ClipLibrary& clips)
    : engine_(engine), previous_(engine.service<AudioDevice>()) {
  sound_ = std::make_unique<SdlAudioDevice>(clips);
  if (sound_->ok()) {
    engine.provide<AudioDevice>(sound_.get());
    return;
  }
  std::cerr << "no sound device (" << sound_->error() << "): playing silently\n";
  // Reset only after its error is printed; the null pointer then turns set_listener and set_paused
  // into no-ops.
  sound_.reset();
  silent_ = std::make_unique<RecordingAudioDevice>(engine.time(), clips);
  engine.provide<AudioDevice>(silent_.get());
}

WindowAudio::~WindowAudio() {
  // Runs before the members are destroyed, so the engine stops pointing at this device before it
  // is freed.
  engine_.provide<AudioDevice>(previous_);
}

void WindowAudio::frame(Vec3 listener) {
  if (sound_) sound_->set_listener(listener);
  // Nobody reads the silent device's record; keep it from growing for hours.
  if (silent_) silent_->clear();
}

void WindowAudio::set_paused(bool paused) {
  if (sound_) sound_->set_paused(paused);
}

void WindowAudio::toggle_mute() {
  if (sound_) sound_->toggle_mute();
  if (silent_) silent_->set_muted(!silent_->muted());
}

}  // namespace engine
