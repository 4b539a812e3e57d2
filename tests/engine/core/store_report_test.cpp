// A write that fails in the store's background (a full disk, a lock held elsewhere) is heard of
// in the frame after it fails, though the game writes nothing more, not only when it next does.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "engine/core/engine.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/store/sqlite_store.h"
#include "tests/engine/store/store_test_support.h"

namespace {

TEST(StoreReport, AFailedWriteIsReportedByTheNextFrame) {
  engine::testing::TempDir dir;
  std::ostringstream err;
  auto store = engine::SqliteStore::open(dir / "progress.db", err,
                                         engine::SqliteStoreOptions{std::chrono::milliseconds(20)});
  engine::CaptureLog log;
  engine::ScriptedRandom random;
  engine::Engine engine(log, *store, random);
  engine.scenes().register_scene(1, [](engine::Scene&) {});
  ASSERT_TRUE(engine.load_scene(1));

  engine::testing::RawDb other(dir / "progress.db");
  other.exec("BEGIN EXCLUSIVE");
  store->set_int("totalbeyinSivisi", 120);
  // The writer gives up on the lock after 20 ms of its own; the frames wait for it on the clock.
  for (int frame = 0; frame < 2000 && err.str().empty(); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine.step(1.0f / 60);
  }
  EXPECT_NE(err.str().find("\"totalbeyinSivisi\""), std::string::npos) << err.str();
  other.exec("ROLLBACK");
}

}  // namespace
