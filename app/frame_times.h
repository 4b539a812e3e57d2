#pragma once
// The cost of each headless frame's simulation (--frame-times): `engine.step` alone, timed on the
// steady clock, with the zombies alive and the entities it left. Each frame's line is written
// after its timed step, through the stream's buffer, so the run's memory stays flat.
#include <cstddef>
#include <iosfwd>
#include <string_view>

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

// One frame's line: columns separated by single spaces, in the header's order.
void write_frame_time(std::ostream& out, const FrameTime& f);

}  // namespace app
