#pragma once
// The named clips of the process, made once at start-up and read by the audio devices. Names
// are what audio sources and one-shots ask for.
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/clip.h"

namespace engine {

class ClipLibrary {
 public:
  // Adds `clip` under `name`, replacing a clip of that name.
  void add(std::string name, Clip clip) { clips_[std::move(name)] = std::move(clip); }
  // The clip called `name`, or nullptr.
  const Clip* find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
  }
  // Seconds of the clip called `name`; 0 for an unknown name.
  float length(std::string_view name) const {
    const Clip* c = find(name);
    return c ? c->length() : 0.0f;
  }

 private:
  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace engine
