#pragma once
// Where audio sources send their requests: the window build mixes them to the speakers, the
// headless build records them. Provided to the engine as a service
// (`engine.provide<AudioDevice>(&device)`); it must outlive every scene that uses it. Each source
// has one voice for its own clip and any number of one-shots over it.
#include <string>

#include "engine/math/vec.h"

namespace engine {

class AudioSource;

class AudioDevice {
 public:
  enum class Kind {
    Play,     // the own clip; one already playing continues (its volume is updated)
    Restart,  // the own clip from its start, even if it is playing
    OneShot,  // a clip once, over whatever the source plays
    Stop,     // the own clip stops; one-shots play out
  };
  struct Request {
    const AudioSource* source = nullptr;  // identifies the voice; valid during the call
    Kind kind = Kind::Play;
    std::string clip;  // empty for Stop
    float volume = 1;  // the source's volume, times a one-shot's scale
    bool loop = false;
    bool spatial = false;
    Vec3 position;  // the source's world position at the request
  };

  virtual ~AudioDevice() = default;
  // Carries out one request. Unknown clips are silent (the device may warn once per name).
  virtual void submit(const Request& request) = 0;
  // True while the source's own clip plays (a looping one until stopped).
  virtual bool playing(const AudioSource& source) const = 0;
  // Silences everything of `source` and forgets it (source deactivated or destroyed).
  virtual void release(const AudioSource& source) = 0;
};

}  // namespace engine
