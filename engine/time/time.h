#pragma once
// Frame time and game time. Game time is the sum of the clamped frame times.

namespace engine {

struct Time {
  // The longest frame the game simulates; a longer pause is cut to this.
  static constexpr float kMaxFrame = 1.0f / 3.0f;

  float dt = 0;         // this frame's clamped time, in seconds
  double now = 0;       // game time at this frame
  long long frame = 0;  // frames run, counting this one

  // Game time as a float, for labels and drawing; keep `now` for sums over long runs.
  float game_time() const { return static_cast<float>(now); }

  // Frame times and delays arrive as floats, so a deadline a whole number of frames away can
  // come out a hair after the sum of those frames. Far less than any frame, this slack lets it
  // fall on its own frame; every deadline is compared through reached().
  static constexpr double kDeadlineSlack = 1e-5;
  bool reached(double deadline) const { return deadline <= now + kDeadlineSlack; }
};

}  // namespace engine
