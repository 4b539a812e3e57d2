// A scene's goodbyes come before the store is flushed: what a component writes as its scene is
// discarded (by a load, by discard_scene or with the engine) is among what reaches the disk.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"

namespace {

// Remembers what it held at each flush, as a store that writes in the background would have it
// on disk then.
struct FlushRecordingStore : engine::MemoryStore {
  void flush() override { flushed.push_back(get_int("goodbye")); }
  std::vector<int> flushed;
};

class WritesOnItsWayOut : public engine::ComponentOf<WritesOnItsWayOut> {
 public:
  void on_destroy() override { store().set_int("goodbye", store().get_int("goodbye") + 1); }
};

TEST(SceneDiscard, WhatAComponentWritesAsItsSceneGoesIsFlushedWithIt) {
  const std::pair<const char*, std::function<void(engine::Engine&)>> cases[] = {
      {"scene load", [](engine::Engine& e) { ASSERT_TRUE(e.load_scene(1)); }},
      {"discard", [](engine::Engine& e) { e.discard_scene(); }},
  };
  for (const auto& [how, leave] : cases) {
    SCOPED_TRACE(how);
    engine::CaptureLog log;
    FlushRecordingStore store;
    engine::ScriptedRandom random;
    engine::Engine engine(log, store, random);
    engine.scenes().register_scene(
        0, [](engine::Scene& s) { s.create("x").add<WritesOnItsWayOut>(); });
    engine.scenes().register_scene(1, [](engine::Scene&) {});
    ASSERT_TRUE(engine.load_scene(0));
    store.flushed.clear();
    leave(engine);
    EXPECT_EQ(store.flushed, std::vector<int>{1});
  }
}

TEST(SceneDiscard, DiscardLeavesAnEmptySceneAndNoneActive) {
  engine::CaptureLog log;
  engine::MemoryStore store;
  engine::ScriptedRandom random;
  int built = 0;
  {
    engine::Engine engine(log, store, random);
    engine.scenes().register_scene(0, [&](engine::Scene& s) {
      ++built;
      s.create("x").add<WritesOnItsWayOut>();
    });
    ASSERT_TRUE(engine.load_scene(0));
    engine.discard_scene();
    EXPECT_EQ(engine.scenes().active_index(), -1);
    EXPECT_EQ(engine.scene().entity_count(), 0u);
    engine.step(0.02f);  // an empty scene runs on
    ASSERT_TRUE(engine.load_scene(0));
    EXPECT_EQ(built, 2);
  }
  EXPECT_EQ(store.get_int("goodbye"), 2) << "the engine's end says goodbye to its scene too";
}

}  // namespace
