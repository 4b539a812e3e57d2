#pragma once
// A sound clip: mono 32-bit float samples in -1..1.
#include <vector>

namespace engine {

struct Clip {
  static constexpr int kSampleRate = 44100;
  std::vector<float> samples;
  // Seconds of sound.
  float length() const { return static_cast<float>(samples.size()) / kSampleRate; }
};

}  // namespace engine
