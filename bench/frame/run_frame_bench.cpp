// The cost of one headless frame of the run: physics steps, every zombie's rays and walk,
// spawner fills, the cleaner, UI, animation and sound bookkeeping, with the autopilot playing
// so that the road stays busy the whole time. These rows time the autopilot's feed with the
// step, as they always have, so that builds stay comparable; bench_long_run (long_run/) times
// engine.step alone over a whole run.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/autopilot.h"
#include "app/engine_systems.h"
#include "content/content.h"
#include "content/sounds.h"
#include "engine/audio/clip_library.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Run {
  engine::NullLog log;
  engine::MemoryStore store;
  engine::SeededRandom random{3};
  engine::ClipLibrary clips;  // these two before the engine, so they outlive it
  std::shared_ptr<void> audio;
  engine::Engine engine{log, store, random};
  app::Autopilot autopilot;

  Run() {
    app::install_engine_systems(engine);
    content::add_game_clips(clips);
    audio = app::provide_headless_audio(engine, clips);
    content::register_scenes(engine.scenes());
    engine.load_scene(2);
  }
  void frame() {
    autopilot.feed(engine, kFrame);
    engine.step(kFrame);
  }
};

// Frames from `skip_seconds` of game time on; the first frames of a run differ (two fills at
// once), so they are measured apart.
void BM_RunFrame(benchmark::State& state) {
  Run run;
  const int skip = static_cast<int>(state.range(0));
  for (int i = 0; i < skip; ++i) run.frame();
  for (auto _ : state) run.frame();
  state.counters["entities"] = static_cast<double>(run.engine.scene().entity_count());
  state.counters["game_s"] = run.engine.time().now;
}
BENCHMARK(BM_RunFrame)->Arg(0)->Arg(60 * 30)->Unit(benchmark::kMicrosecond);
// The same minute of game time from the 30 s mark, whatever the speed, so that two builds can be
// compared frame for frame.
BENCHMARK(BM_RunFrame)->Arg(60 * 30)->Iterations(60 * 60)->Unit(benchmark::kMicrosecond);

}  // namespace
