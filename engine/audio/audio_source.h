#pragma once
// A sound source on an entity with a clip of its own, plus one-shot clips over what it plays.
// Clips are named; the audio device knows them (synthesized at start-up). Without an audio device
// provided to the engine every operation does nothing and playing() is false. A source on an
// inactive entity plays nothing, and deactivating its entity silences it (with AudioSystem).
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  std::string clip;  // the source's own clip
  float volume = 1;
  bool loop = false;
  bool spatial = false;  // quieter with distance from the listener
  // Plays the own clip from its start each time the entity becomes active, the first time
  // included (a sound entity shown for a moment). Needs AudioSystem.
  bool play_on_activate = false;

  // Plays the own clip; a clip that is already playing continues.
  void play();
  // Plays the own clip from its start, even if it is playing.
  void play_restart();
  // Stops the own clip; one-shots play out.
  void stop();
  bool playing() const;
  // Plays `clip_name` once over whatever is playing.
  void play_one_shot(const std::string& clip_name, float volume_scale = 1);

  // Drops this source's voices.
  void on_destroy() override;

 private:
  friend class AudioSystem;
  AudioDevice* device() const;
  void send(AudioDevice::Kind kind, const std::string& clip_name, float volume_scale) const;
  // Whether the entity was active at the last AudioSystem pass. A copy starts unseen, so a copy
  // of a playing source still plays on its own activation.
  struct Seen {
    bool active = false;
    Seen() = default;
    Seen(const Seen&) {}
    Seen& operator=(const Seen&) = delete;
  } seen_;
};

}  // namespace engine
