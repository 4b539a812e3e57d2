#pragma once
// The long-run report's figures from a run's frames: the steady frames' median, 99th percentile
// and worst, the fill frames apart, the first frames one by one, how the cost grows with the
// zombies alive, and whether the steady cost drifts from the run's start to its end.
#include <iosfwd>
#include <vector>

namespace bench {

struct FrameSample {
  double micros = 0;     // engine.step alone
  double game_time = 0;  // game seconds at the end of the frame
  int zombies = 0;       // alive after the step
  // Which frame of a fill this is (a new stretch of road, built over three frames), or -1.
  int fill_frame = -1;
};

// The three frames of a fill, in order.
constexpr int kFillFrames = 3;
// 0: the chunk is copied and its spawner starts, asking where there is room;
// 1: the spawner places its copies (zombies, obstacles, the wall, loot);
// 2: the copies start, and their first moves reach the physics world.
inline constexpr const char* kFillFrameNames[kFillFrames] = {"chunk and spawner", "placements",
                                                             "copies' first frame"};

struct Spread {
  int count = 0;
  double median = 0, p99 = 0, max = 0;  // microseconds; 0 when count is 0
};

struct FrameReport {
  int frames = 0;
  double game_seconds = 0;
  Spread steady;  // neither a fill frame nor one of the first frames
  Spread fills;
  Spread fill_frames[kFillFrames];  // the same, frame by frame of a fill
  int fill_count = 0;               // the stretches of road built after the first frames
  std::vector<double> first;        // the first frames, in order
  // Least-squares line of steady frame time against zombies alive: microseconds per zombie,
  // and the time at none. NaN when the zombie count never changed.
  double per_zombie = 0, at_no_zombies = 0;
  double window_seconds = 0;         // the length of the two windows below
  Spread first_window, last_window;  // the steady frames of the run's first and last window
};

// The report on `frames` (in order), the first `first_frames` of them apart, the windows
// `window_seconds` long (half the run when that is shorter).
FrameReport make_report(const std::vector<FrameSample>& frames, int first_frames,
                        double window_seconds);

void print_report(std::ostream& out, const FrameReport& report);

}  // namespace bench
