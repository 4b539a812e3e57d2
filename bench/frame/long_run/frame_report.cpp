/*
 * Turns the timed frames of a run into summary figures and prints them as aligned text. One pass
 * in make_report sorts each frame into the first frames, the fill frames or the steady ones, and
 * only steady frames feed the two windows and the line fit. Each group is then reduced to a count,
 * median, 99th percentile and maximum, which print_report writes out.
 */
#include "bench/frame/long_run/frame_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>
#include <string>

namespace bench {
namespace {

// Takes its own copy because it sorts; an empty group returns early with zeros, which keeps the
// indexing below in range.
Spread spread(std::vector<double> v) {
  Spread s;
  s.count = static_cast<int>(v.size());
  if (v.empty()) return s;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  // Nearest rank: the smallest value that at least 99% of the frames do not exceed.
  const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(n)));
  // Ranks count from 1, hence the minus one: 150 values give ceil(148.5) = 149, so v[148].
  s.p99 = v[std::clamp<std::size_t>(rank, 1, n) - 1];
  s.max = v.back();
  return s;
}

std::string line(const char* name, const Spread& s) {
  char text[160];
  std::snprintf(text, sizeof text, "%-22s %7d frames  median %8.1f  p99 %8.1f  max %8.1f us", name,
                s.count, s.median, s.p99, s.max);
  return text;
}

}  // namespace

FrameReport make_report(const std::vector<FrameSample>& frames, int first_frames,
                        double window_seconds) {
  FrameReport r;
  r.frames = static_cast<int>(frames.size());
  r.game_seconds = frames.empty() ? 0 : frames.back().game_time;
  // Capping at half the run keeps the windows from sharing a frame: a 60 s run gets 30 s each, one
  // up to 30 s, the other after it.
  r.window_seconds = std::min(window_seconds, r.game_seconds / 2);
  std::vector<double> steady, fills, early, late, by_frame[kFillFrames];
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const FrameSample& f = frames[i];
    if (static_cast<int>(i) < first_frames) {
      r.first.push_back(f.micros);
      continue;
    }
    if (f.fill_frame >= 0 && f.fill_frame < kFillFrames) {
      // Only a fill's frame 0 is counted, so a fill begun among the first frames can still add its
      // later frames here without raising the count.
      if (f.fill_frame == 0) ++r.fill_count;
      fills.push_back(f.micros);
      by_frame[f.fill_frame].push_back(f.micros);
      continue;
    }
    steady.push_back(f.micros);
    if (f.game_time <= r.window_seconds) early.push_back(f.micros);
    if (f.game_time > r.game_seconds - r.window_seconds) late.push_back(f.micros);
    const double x = f.zombies;
    sx += x;
    sy += f.micros;
    sxx += x * x;
    sxy += x * f.micros;
  }
  const double n = static_cast<double>(steady.size());
  // Zero when all steady frames have the same zombie count, or there are none. Frames of 120 us at
  // 10 zombies and 170 us at 20 give 1000 - 900 = 100, a slope of 500 / 100 = 5 and 70 us at none.
  const double spread_x = n * sxx - sx * sx;
  // Sums of squares of whole zombie counts are exact in a double, so no spread is exactly 0.
  r.per_zombie =
      spread_x > 0 ? (n * sxy - sx * sy) / spread_x : std::numeric_limits<double>::quiet_NaN();
  r.at_no_zombies =
      spread_x > 0 ? (sy - r.per_zombie * sx) / n : std::numeric_limits<double>::quiet_NaN();
  r.steady = spread(std::move(steady));
  r.fills = spread(std::move(fills));
  for (int k = 0; k < kFillFrames; ++k) r.fill_frames[k] = spread(std::move(by_frame[k]));
  r.first_window = spread(std::move(early));
  r.last_window = spread(std::move(late));
  return r;
}

void print_report(std::ostream& out, const FrameReport& r) {
  char text[200];
  std::snprintf(text, sizeof text, "%d frames, %.1f s of game time; engine.step alone\n", r.frames,
                r.game_seconds);
  out << text;
  out << line("steady", r.steady) << '\n';
  out << line("fill frames", r.fills) << "  (" << r.fill_count << " fills, " << kFillFrames
      << " frames each)\n";
  for (int k = 0; k < kFillFrames; ++k)
    out << line((std::string("  ") + kFillFrameNames[k]).c_str(), r.fill_frames[k]) << '\n';
  out << "first frames          ";
  for (double us : r.first) {
    std::snprintf(text, sizeof text, " %.1f", us);
    out << text;
  }
  out << " us\n";
  std::snprintf(text, sizeof text,
                "per zombie             %.3f us a zombie alive (%.1f us at none), steady frames\n",
                r.per_zombie, r.at_no_zombies);
  out << text;
  // Prints the capped window length, not the one asked for.
  std::snprintf(text, sizeof text, "first %.0f s", r.window_seconds);
  out << line(text, r.first_window) << '\n';
  std::snprintf(text, sizeof text, "last %.0f s", r.window_seconds);
  out << line(text, r.last_window) << '\n';
}

}  // namespace bench
