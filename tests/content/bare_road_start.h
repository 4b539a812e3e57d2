#pragma once
// A run on the bare road of scene `index`, one frame in: its player.
#include <functional>

#include <gtest/gtest.h>

#include "game/player/karakterozellikleri.h"
#include "tests/content/run_world.h"

namespace testing_support {

inline game::karakterözellikleri& start_bare_road(RunWorld& w, int index,
                                                  std::function<void(engine::Scene&)> extra = {}) {
  w.register_bare_road(index, std::move(extra));
  EXPECT_TRUE(w.engine.load_scene(index));
  w.step();
  return *w.scene().all<game::karakterözellikleri>()[0];
}

}  // namespace testing_support
