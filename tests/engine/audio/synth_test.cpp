// The synthesizer is repeatable: a recipe gives the same samples each time, and its seed matters.
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

namespace {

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
