#pragma once
// The window build's audio device: SDL2 audio output fed by the Mixer. Opening can fail (no
// sound card, no sound server); the window then runs silently after one line on stderr.
#include <SDL.h>

#include <set>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/platform/mixer.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
 public:
  // Opens the default output. Check ok(); on failure the reason is in error().
  explicit SdlAudioDevice(const ClipLibrary& clips);
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  bool ok() const { return device_ != 0; }
  const std::string& error() const { return error_; }

  void submit(const Request& request) override;
  bool playing(const AudioSource& source) const override;
  void release(const AudioSource& source) override;

  // Where the camera is, for the falloff of spatial sources.
  void set_listener(Vec3 position) { listener_ = position; }
  // Pauses or resumes all output (the game's pause).
  void set_paused(bool paused);
  void toggle_mute();
  bool muted() const;

 private:
  static void callback(void* self, Uint8* stream, int bytes);

  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  std::string error_;
  Vec3 listener_;
  std::set<std::string> unknown_clips_;  // warned about once each
};

}  // namespace engine
