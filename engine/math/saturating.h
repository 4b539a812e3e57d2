#pragma once
// Counters that only grow (a wallet, a pocket, a score) held at their type's limit instead of
// wrapping: signed overflow is undefined, and a wrapped wallet would turn a fortune negative.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// a + b, or the int32 limit on the side it would pass.
constexpr std::int32_t saturating_add(std::int32_t a, std::int32_t b) {
  std::int32_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<std::int32_t>::max()
               : std::numeric_limits<std::int32_t>::min();
}

// The whole part of `v` below it (floor), held at the int32 limits, as a float beyond them has
// no int; a NaN is 0.
inline std::int32_t saturating_floor(float v) {
  if (std::isnan(v)) return 0;
  // 2^31 is a float exactly; every float below it floors into the range.
  if (v >= 0x1p31f) return std::numeric_limits<std::int32_t>::max();
  if (v < -0x1p31f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::floor(v));
}

}  // namespace engine
