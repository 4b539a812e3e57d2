// The long-run report: plays a whole run with the autopilot, as `zombierun --headless --scene 2
// --autopilot` does on a store with the shops' base values, and reports what each frame's
// `engine.step` cost: the steady frames, the fill frames (a new stretch of road is built) and
// the first frames apart, the cost of each zombie alive, and the first and last ten minutes.
// The autopilot and the bookkeeping stay outside the timed step.
//
// Usage: bench_long_run [MINUTES [SEED]]   (default: a 30-minute run, seed 1)
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "app/autopilot.h"
#include "app/engine_systems.h"
#include "app/frame_times.h"
#include "bench/frame/long_run/frame_report.h"
#include "content/content.h"
#include "content/sounds.h"
#include "engine/ads/ad_pump.h"
#include "engine/ads/local_ad_service.h"
#include "engine/audio/clip_library.h"
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"
#include "game/world/haritspawn.h"
#include "menu/shop/progress/progress_keys.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFirstFrames = 5;
constexpr double kWindowSeconds = 10 * 60;

// The shops' base values, as scripts/seed-store writes them, so the handgun is loaded.
void seed_store(engine::MemoryStore& store) {
  for (const game::keys::UpgradeKey& k : game::keys::kUpgradeKeys) {
    if (k.is_float)
      store.set_float(k.key, k.base);
    else
      store.set_int(k.key, static_cast<std::int32_t>(k.base));
  }
}

struct Run {
  engine::NullLog log;
  engine::MemoryStore store;
  engine::SeededRandom random;
  engine::ClipLibrary clips;  // these three before the engine, so they outlive it
  std::shared_ptr<void> audio;
  std::unique_ptr<engine::LocalAdService> ads;
  engine::Engine engine{log, store, random};
  app::Autopilot autopilot;

  explicit Run(std::uint32_t seed) : random(seed) {
    seed_store(store);
    app::install_engine_systems(engine);
    content::add_game_clips(clips);
    audio = app::provide_headless_audio(engine, clips);
    ads = std::make_unique<engine::LocalAdService>(engine);
    engine::install_ads(engine, *ads);
    content::register_scenes(engine.scenes());
    engine.load_scene(2);
  }
};

// Tells the fill frames from the game's chunks: a chunk root not seen in the frame before is a
// new stretch of road. Roots are walked rather than asked of Scene::all, which would make every
// later step keep a list of chunks.
class FillWatch {
 public:
  // Which frame of a fill the step just taken was (see bench::kFillFrames), or -1.
  int after_step(const engine::Scene& scene) {
    now_.clear();
    bool fresh = false;
    scene.for_each_entity([&](const engine::Entity& e) {
      if (e.parent() || !e.get<game::haritspawn>()) return;
      now_.push_back(e.id());
      if (std::find(seen_.begin(), seen_.end(), e.id()) == seen_.end()) fresh = true;
    });
    seen_.swap(now_);
    if (fresh) next_ = 0;
    return next_ < bench::kFillFrames ? next_++ : -1;
  }

 private:
  std::vector<engine::EntityId> seen_, now_;
  int next_ = bench::kFillFrames;  // the fill frame the next step would be; kFillFrames: none
};

bool number(std::string_view text, double& out, double lo, double hi) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= lo && out <= hi;
}

}  // namespace

int main(int argc, char** argv) {
  double minutes = 30, seed = 1;
  if (argc > 3 || (argc > 1 && !number(argv[1], minutes, 1.0 / 60, 24 * 60)) ||
      (argc > 2 && (!number(argv[2], seed, 0, 4294967295.0) || seed != std::floor(seed)))) {
    std::cerr << "usage: bench_long_run [MINUTES [SEED]]  (default: 30 minutes, seed 1)\n";
    return 2;
  }
  Run run(static_cast<std::uint32_t>(seed));
  FillWatch fills;
  const auto frames = static_cast<long long>(minutes * 60 * 60 + 0.5);
  std::vector<bench::FrameSample> samples;
  samples.reserve(static_cast<std::size_t>(frames));
  for (long long i = 0; i < frames; ++i) {
    run.autopilot.feed(run.engine, kFrame);
    const double micros = app::timed_step(run.engine, kFrame);
    const int fill = fills.after_step(run.engine.scene());
    samples.push_back({micros, run.engine.time().now, app::live_zombies(run.engine.scene()), fill});
  }
  bench::print_report(std::cout, bench::make_report(samples, kFirstFrames, kWindowSeconds));
  // What the run left behind that rests out of the physics world's broadphase.
  const engine::PhysicsWorld& physics = *engine::PhysicsWorld::of(run.engine.scene());
  std::cout << "parked colliders at the end  " << physics.parked_colliders() << "\n";
  return 0;
}
