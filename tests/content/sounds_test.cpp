// The game's synthesized sounds are usable sound: present, audible, not clipping, ending quietly.
#include "content/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_library.h"

namespace {

TEST(GameClips, EveryClipIsAudibleAndWithinRange) {
  engine::ClipLibrary lib;
  content::add_game_clips(lib);
  for (const char* name : {"handgun", "shotgun", "uzi", "pump", "reload", "zombie_hit", "head_shot",
                           "door", "pick_up", "heal", "jump", "running", "zombie_groan", "click"}) {
    SCOPED_TRACE(name);
    const engine::Clip* clip = lib.find(name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->length(), 0.02f);
    float peak = 0;
    for (float s : clip->samples) {
      ASSERT_TRUE(std::isfinite(s));
      peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
    // Ends in silence, so a loop has no seam and a cut-off has no click.
    EXPECT_LT(std::fabs(clip->samples.back()), 0.01f);
  }
  EXPECT_EQ(lib.length("missing"), 0);
}

}  // namespace
