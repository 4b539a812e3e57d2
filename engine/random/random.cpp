#include "engine/random/random.h"

#include <algorithm>

namespace engine {
namespace {
float lerp_closed(float a, float b, float t) {
  float lo = std::min(a, b), hi = std::max(a, b);
  float v = lo + (hi - lo) * t;
  return std::clamp(v, lo, hi);
}
}  // namespace

float SeededRandom::range(float a, float b) {
  // 24 random bits over 2^24 - 1 steps makes both 0 and 1 reachable exactly.
  std::uint32_t bits = gen_() >> 8;
  float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1u);
  return lerp_closed(a, b, t);
}

int SeededRandom::range_int(int lo, int hi) {
  if (hi <= lo) return lo;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo);
  // Multiply-shift maps 32 bits onto the span without the bias of a plain modulo.
  std::uint64_t r = (static_cast<std::uint64_t>(gen_()) * span) >> 32;
  return static_cast<int>(lo + static_cast<std::int64_t>(r));
}

float ScriptedRandom::range(float a, float b) {
  ++floats_drawn;
  float lo = std::min(a, b), hi = std::max(a, b);
  if (floats_.empty()) return lo;
  float v = floats_.front();
  floats_.pop_front();
  return std::clamp(v, lo, hi);
}

int ScriptedRandom::range_int(int lo, int hi) {
  ++ints_drawn;
  if (hi <= lo) return lo;
  int v = lo;
  if (!ints_.empty()) {
    v = ints_.front();
    ints_.pop_front();
  }
  return std::clamp(v, lo, hi - 1);
}

}  // namespace engine
