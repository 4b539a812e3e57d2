#pragma once
// The sound mixer behind the window's audio device: one voice per source for its own clip plus
// one-shots, mixed to stereo floats with a master volume, mute and a soft limiter. Not
// thread-safe; the SDL device calls it under its audio lock.
#include <vector>

#include "engine/audio/audio_device.h"

namespace engine {

class ClipLibrary;
struct Clip;

class Mixer {
 public:
  static constexpr int kMaxVoices = 48;

  // Reads clips from `clips`, which must outlive the mixer.
  explicit Mixer(const ClipLibrary& clips) : clips_(clips) {}

  // Carries out `r` at `gain` (distance falloff, 1 for flat sources). Returns false for a clip
  // name the library lacks, which stays silent.
  bool submit(const AudioDevice::Request& r, float gain);
  bool playing(const AudioSource* source) const;
  void release(const AudioSource* source);
  // Adds `frames` stereo frames of sound to `out` (interleaved left, right), which the caller
  // has zeroed; finished voices are dropped.
  void mix(float* out, int frames);

  float master_volume = 0.8f;
  bool muted = false;
  int voice_count() const { return static_cast<int>(voices_.size()); }

 private:
  struct Voice {
    const AudioSource* source;
    const Clip* clip;
    std::size_t position = 0;
    float volume = 1;
    bool loop = false;
    bool own = false;  // the source's own clip (not a one-shot)
  };
  Voice* own_voice(const AudioSource* source);

  const ClipLibrary& clips_;
  std::vector<Voice> voices_;
};

// How loud a spatial sound is `distance` units from the listener: 1 close by, half at 12 units.
float distance_gain(float distance);

}  // namespace engine
