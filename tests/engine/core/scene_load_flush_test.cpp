// A scene load waits for the store's writes first: what the old scene wrote is on disk before
// the new one is built, whatever becomes of the process afterwards.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/memory_store.h"

namespace {

struct FlushCountingStore : engine::MemoryStore {
  void flush() override { ++flushes; }
  int flushes = 0;
};

TEST(SceneLoadFlush, TheStoreIsFlushedBeforeTheNewSceneIsBuilt) {
  engine::CaptureLog log;
  FlushCountingStore store;
  engine::ScriptedRandom random;
  engine::Engine engine(log, store, random);
  int flushes_when_built = -1;
  engine.scenes().register_scene(1, [&](engine::Scene&) { flushes_when_built = store.flushes; });

  ASSERT_TRUE(engine.load_scene(1));
  EXPECT_EQ(flushes_when_built, 1);
  EXPECT_FALSE(engine.load_scene(7)) << "no scene 7";
  EXPECT_EQ(store.flushes, 1) << "a load that does not happen waits for nothing";
}

}  // namespace
