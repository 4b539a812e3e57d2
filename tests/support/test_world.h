#pragma once
// A small engine for tests: in-memory store, captured log, scripted random draws, and helpers
// to step frames of game time.
#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"

namespace testing_support {

struct TestWorld {
  engine::CaptureLog log;
  engine::MemoryStore store;
  engine::ScriptedRandom random;
  engine::Engine engine{log, store, random};

  engine::Scene& scene() { return engine.scene(); }
  // Runs `frames` frames of `dt` seconds each.
  void step(int frames = 1, float dt = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) engine.step(dt);
  }
  // Runs frames of `dt` until `seconds` of game time have passed.
  void run_for(float seconds, float dt = 1.0f / 60) {
    double end = engine.time().now + seconds;
    while (!engine.time().reached(end)) engine.step(dt);
  }
};

}  // namespace testing_support
