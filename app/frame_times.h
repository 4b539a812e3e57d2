#pragma once
// The cost of each headless frame's simulation (--frame-times): `engine.step` alone, timed on the
// steady clock, with the zombies alive and the entities it left. The figures stay in memory
// during the run and are written once it ends, so no writing lands inside a timed frame.
#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace app {

struct FrameTime {
  long long frame = 0;   // frames run, counting this one
  double game_time = 0;  // game seconds at the end of the frame
  double micros = 0;     // engine.step, in microseconds
  int zombies = 0;       // alive after the step
  std::size_t entities = 0;
};

// Runs one `engine.step(dt)`; returns how long it took in microseconds, by the steady clock.
double timed_step(engine::Engine& engine, float dt);

// The zombies of `scene` that are active and not spent (a zombie is a root with the zombie
// component). One made this frame counts: it starts with full health.
int live_zombies(const engine::Scene& scene);

// The figures of the frame just stepped, whose step took `micros`.
FrameTime frame_time(engine::Engine& engine, double micros);

// The first line of the file, naming the columns.
inline constexpr std::string_view kFrameTimesHeader =
    "# frame game_time_s step_us zombies entities";

// The header, then one line a frame: columns separated by single spaces.
void write_frame_times(std::ostream& out, const std::vector<FrameTime>& frames);

}  // namespace app
