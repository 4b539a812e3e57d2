#pragma once
// A small synthesizer for the game's sounds: each clip is a few layers of a swept tone and
// filtered noise under an attack and an exponential decay. Deterministic: the same recipe gives
// the same samples on every machine.
#include <cstdint>
#include <vector>

#include "engine/audio/clip.h"

namespace engine {

struct SynthLayer {
  enum class Wave { Sine, Square, Saw };
  float start = 0;        // seconds into the clip
  float duration = 0.1f;  // seconds; the layer fades out over its last few milliseconds
  float level = 1;        // peak amplitude before the clip is normalized
  Wave wave = Wave::Sine;
  float tone_hz = 0;       // 0: no tone
  float tone_end_hz = 0;   // the tone sweeps linearly to this over the layer; 0 keeps tone_hz
  float noise = 0;         // share of noise in the layer, 0..1; the rest is tone
  float noise_cutoff = 0;  // Hz of a one-pole low-pass on the noise; 0 leaves it white
  float attack = 0.002f;   // seconds to full level
  float decay = 10;        // after the attack the level falls as exp(-decay * t); 0 holds it
};

struct SynthRecipe {
  float seconds = 0.5f;
  float peak = 0.9f;  // the loudest sample of the clip
  std::uint32_t seed = 1;
  std::vector<SynthLayer> layers;
};

// Renders `recipe` at Clip::kSampleRate.
Clip synthesize(const SynthRecipe& recipe);

}  // namespace engine
