/*
 * Requests become entries in one voice list, and the mixing pass reads that list to add samples
 * into the output buffer. Each voice keeps its own read position, so sounds advance independently.
 * A source has at most one own voice, found again by its pointer, while its one-shots are separate
 * entries that play to their end.
 */
#include "engine/platform/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_library.h"

namespace engine {
namespace {

// Keeps loud moments (a gunshot over a running loop) from clipping harshly.
float limit(float x) {
  constexpr float kKnee = 0.75f;
  float a = std::fabs(x);
  if (a <= kKnee) return x;
  // The curve meets the straight part with slope 1 and levels off towards 1: an input of 1.0 gives
  // 0.75 + 0.25 * tanh(1), about 0.94.
  float shaped = kKnee + (1 - kKnee) * std::tanh((a - kKnee) / (1 - kKnee));
  return x < 0 ? -shaped : shaped;
}

}  // namespace

float distance_gain(float distance) {
  float d = std::max(distance, 0.0f) / 12.0f;
  return 1.0f / (1.0f + d * d);
}

Mixer::Voice* Mixer::own_voice(const AudioSource* source) {
  for (Voice& v : voices_)
    if (v.own && v.source == source) return &v;
  return nullptr;
}

bool Mixer::submit(const AudioDevice::Request& r, float gain) {
  using Kind = AudioDevice::Kind;
  if (r.kind == Kind::Stop) {
    std::erase_if(voices_, [&](const Voice& v) { return v.own && v.source == r.source; });
    return true;
  }
  const Clip* clip = clips_.find(r.clip);
  // An empty clip counts as known but gets no voice, so mix() can wrap a loop to position 0 and
  // still find a sample.
  if (!clip || clip->samples.empty()) return clip != nullptr;
  float volume = r.volume * gain;
  if (r.kind == Kind::OneShot) {
    if (static_cast<int>(voices_.size()) >= kMaxVoices) {
      // The oldest one-shot makes room; own clips (running, music) keep playing.
      auto oldest = std::find_if(voices_.begin(), voices_.end(), [](auto& v) { return !v.own; });
      if (oldest == voices_.end()) return true;
      voices_.erase(oldest);
    }
    voices_.push_back({r.source, clip, 0, volume, false, false});
    return true;
  }
  Voice* v = own_voice(r.source);
  // Play on the clip already held keeps its position; another clip or kind starts from the first
  // sample.
  if (v && v->clip == clip && r.kind == Kind::Play) {
    v->volume = volume;
    v->loop = r.loop;
    return true;
  }
  if (!v) v = &voices_.emplace_back(Voice{r.source, clip});
  v->own = true;
  v->clip = clip;
  v->position = 0;
  v->volume = volume;
  v->loop = r.loop;
  return true;
}

bool Mixer::playing(const AudioSource* source) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.own && v.source == source; });
}

void Mixer::release(const AudioSource* source) {
  std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
}

void Mixer::mix(float* out, int frames) {
  float master = muted ? 0.0f : master_volume;
  for (Voice& v : voices_) {
    const std::vector<float>& s = v.clip->samples;
    float g = v.volume * master;
    for (int i = 0; i < frames; ++i) {
      // Wrapping waits until a sample is needed, so a loop may end a buffer at its full size.
      if (v.position >= s.size()) {
        if (!v.loop) break;
        v.position = 0;
      }
      float x = s[v.position++] * g;
      out[2 * i] += x;
      out[2 * i + 1] += x;
    }
  }
  std::erase_if(voices_,
                [](const Voice& v) { return !v.loop && v.position >= v.clip->samples.size(); });
  // Limiting comes after the summing, since voices that are quiet alone can be loud together.
  for (int i = 0; i < frames * 2; ++i) out[i] = limit(out[i]);
}

}  // namespace engine
