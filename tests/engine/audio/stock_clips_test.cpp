// The synthesized stock sounds are usable sound: present, audible, not clipping, repeatable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/clip_library.h"
#include "engine/audio/stock_clips.h"
#include "engine/audio/synth.h"

namespace {

TEST(StockClips, EveryClipIsAudibleAndWithinRange) {
  engine::ClipLibrary lib;
  engine::add_stock_clips(lib);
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

TEST(Synth, SameRecipeGivesTheSameSamples) {
  engine::SynthRecipe r;
  r.seconds = 0.2f;
  engine::SynthLayer l;
  l.duration = 0.2f;
  l.tone_hz = 300;
  l.noise = 0.5f;
  l.noise_cutoff = 2000;
  r.layers = {l};
  engine::Clip a = engine::synthesize(r), b = engine::synthesize(r);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_EQ(a.samples.size(), 8820u);
  r.seed = 2;
  EXPECT_NE(engine::synthesize(r).samples, a.samples);
}

}  // namespace
