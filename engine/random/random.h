#pragma once
// The game's one source of random numbers.
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

class Random {
 public:
  virtual ~Random() = default;
  // A float between a and b, both ends reachable; a > b is allowed and means the same range.
  virtual float range(float a, float b) = 0;
  // An int in [lo, hi); returns lo when the range is empty (hi <= lo).
  virtual int range_int(int lo, int hi) = 0;
};

// Seeded generator: the same seed gives the same draws on every platform (std::mt19937 is
// fully specified; the mapping to ranges is ours, since the standard distributions are not).
class SeededRandom : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : gen_(seed) {}
  float range(float a, float b) override;
  int range_int(int lo, int hi) override;

 private:
  std::mt19937 gen_;
};

// Draws given in advance, for tests: each draw returns the next value pushed, clamped into the
// range asked for; when the script runs out the lower end of the range is returned.
class ScriptedRandom : public Random {
 public:
  void push_float(float v) { floats_.push_back(v); }
  void push_int(int v) { ints_.push_back(v); }
  float range(float a, float b) override;
  int range_int(int lo, int hi) override;
  int floats_drawn = 0;
  int ints_drawn = 0;

 private:
  std::deque<float> floats_;
  std::deque<int> ints_;
};

}  // namespace engine
