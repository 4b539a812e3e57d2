/*
 * Adds the layers of a recipe into one zeroed buffer, then scales the buffer so its loudest sample
 * reaches the recipe's peak. synthesize() passes the buffer and a single noise state to render()
 * for each layer in turn. Every rendered sample draws from that noise, even in a layer with no
 * noise share, so reordering layers or changing a length alters the noise of later ones.
 */
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kFade = 0.004f;  // seconds of fade at a layer's end, so it ends without a click

// xorshift32: a fixed noise sequence, independent of the game's random draws.
struct Noise {
  // Must not be 0: the shifts would keep it there and the noise would be constant.
  std::uint32_t state;
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

float wave(SynthLayer::Wave w, double phase) {
  const double cycle = phase / kTwoPi - std::floor(phase / kTwoPi);
  switch (w) {
    case SynthLayer::Wave::Square:
      return cycle < 0.5 ? 1.0f : -1.0f;
    case SynthLayer::Wave::Saw:
      return static_cast<float>(2 * cycle - 1);
    case SynthLayer::Wave::Sine:
      break;
  }
  return static_cast<float>(std::sin(phase));
}

float envelope(const SynthLayer& l, float t) {
  // An attack of 0 takes the decay branch from the first sample, so nothing is divided by zero.
  float level = t < l.attack ? t / l.attack : std::exp(-l.decay * (t - l.attack));
  float left = l.duration - t;
  // With 1 ms left the level is cut to a quarter.
  if (left < kFade) level *= std::max(left, 0.0f) / kFade;
  return level;
}

void render(const SynthLayer& l, Noise& noise, std::vector<float>& out) {
  const double rate = Clip::kSampleRate;
  const auto first = static_cast<std::size_t>(std::max(l.start, 0.0f) * rate);
  const auto count = static_cast<std::size_t>(std::max(l.duration, 0.0f) * rate);
  const float end_hz = l.tone_end_hz > 0 ? l.tone_end_hz : l.tone_hz;
  const float smooth =
      l.noise_cutoff > 0 ? 1.0f - static_cast<float>(std::exp(-kTwoPi * l.noise_cutoff / rate)) : 1;
  double phase = 0;
  float filtered = 0;
  // A layer that runs past the end of the clip is cut off there.
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i / rate);
    const float hz = l.tone_hz + (end_hz - l.tone_hz) * (t / l.duration);
    // Phase is accumulated from the current frequency, so a sweep bends the pitch without jumps in
    // the wave.
    phase += kTwoPi * hz / rate;
    filtered += smooth * (noise.next() - filtered);
    float tone = l.tone_hz > 0 ? wave(l.wave, phase) : 0.0f;
    float mix = (1 - l.noise) * tone + l.noise * filtered;
    out[first + i] += l.level * envelope(l, t) * mix;
  }
}

}  // namespace

Clip synthesize(const SynthRecipe& recipe) {
  Clip clip;
  clip.samples.assign(static_cast<std::size_t>(std::max(recipe.seconds, 0.0f) * Clip::kSampleRate),
                      0.0f);
  Noise noise{recipe.seed ? recipe.seed : 1};
  for (const SynthLayer& layer : recipe.layers) render(layer, noise, clip.samples);
  float loudest = 0;
  for (float s : clip.samples) loudest = std::max(loudest, std::fabs(s));
  // A silent clip stays as it is, since scaling it would divide by zero.
  if (loudest > 0)
    for (float& s : clip.samples) s *= recipe.peak / loudest;
  return clip;
}

}  // namespace engine
