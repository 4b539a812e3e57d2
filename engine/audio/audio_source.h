#pragma once
// A sound source on an entity with a clip of its own, plus one-shot clips over what it plays.
// Clips are named; the audio device knows them (synthesized at start-up).
#include <string>

#include "engine/core/component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
 public:
  std::string clip;  // the source's own clip
  float volume = 1;
  bool loop = false;
  bool spatial = false;  // quieter with distance from the listener

  // Plays the own clip; a clip that is already playing continues.
  void play();
  // Plays the own clip from its start, even if it is playing.
  void play_restart();
  void stop();
  bool playing() const;
  // Plays `clip_name` once over whatever is playing.
  void play_one_shot(const std::string& clip_name, float volume_scale = 1);

  void on_destroy() override;
};

}  // namespace engine
