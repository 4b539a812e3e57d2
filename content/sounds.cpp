/*
 * Builds the game's sound effects in code from layers of noise and pitched tone. Small helpers
 * fill in the layers, `recipe` bundles them with a clip length and a seed, and `add_game_clips`
 * synthesizes each bundle and stores it in the library under its name. Layer times count from the
 * start of the clip, and every layer ends no later than its clip does.
 */
#include "content/sounds.h"

#include "engine/audio/clip_library.h"
#include "engine/audio/synth.h"

namespace content {

namespace {

using engine::SynthLayer;
using engine::SynthRecipe;
using Wave = SynthLayer::Wave;

// A short burst of filtered noise with a falling tone under it: shots, hits, steps.
SynthLayer crack(float start, float duration, float noise_cutoff, float decay) {
  // Sets noise only; the pitch under a shot or step comes from a separate `tone` layer in the same
  // recipe.
  SynthLayer l;
  l.start = start;
  l.duration = duration;
  l.noise = 1;
  l.noise_cutoff = noise_cutoff;
  l.decay = decay;
  return l;
}

SynthLayer tone(float start, float duration, float hz, float end_hz, float decay,
                Wave wave = Wave::Sine, float level = 1) {
  // Glides from `hz` to `end_hz`; equal values, as in "heal", hold the pitch.
  SynthLayer l;
  l.start = start;
  l.duration = duration;
  l.tone_hz = hz;
  l.tone_end_hz = end_hz;
  l.decay = decay;
  l.wave = wave;
  l.level = level;
  return l;
}

SynthRecipe recipe(float seconds, std::uint32_t seed, std::vector<SynthLayer> layers) {
  // `seconds` may outlast the layers: "running" has its last one end at 0.35 + 0.12 = 0.47 of 0.7,
  // leaving 0.23 of silence.
  SynthRecipe r;
  r.seconds = seconds;
  r.seed = seed;
  r.layers = std::move(layers);
  return r;
}

SynthLayer metal_click(float start) {
  // Tone and noise share one layer here, so both follow the same start, duration and decay.
  SynthLayer l = tone(start, 0.06f, 2400, 1800, 70, Wave::Square, 0.5f);
  l.noise = 0.5f;
  l.noise_cutoff = 5000;
  return l;
}

}  // namespace

void add_game_clips(engine::ClipLibrary& library) {
  auto add = [&](const char* name, const SynthRecipe& r) {
    library.add(name, engine::synthesize(r));
  };
  add("handgun",
      recipe(0.35f, 11, {crack(0, 0.3f, 4500, 18), tone(0, 0.3f, 170, 60, 14, Wave::Sine, 0.8f)}));
  add("shotgun",
      recipe(0.7f, 12, {crack(0, 0.65f, 2600, 8), tone(0, 0.6f, 120, 40, 7, Wave::Sine, 1.2f)}));
  add("uzi",
      recipe(0.12f, 13, {crack(0, 0.11f, 6000, 34), tone(0, 0.1f, 240, 90, 28, Wave::Sine, 0.7f)}));
  // Two strokes 0.18 apart, each a click with duller noise starting 0.02 after it.
  add("pump", recipe(0.32f, 14,
                     {metal_click(0), crack(0.02f, 0.08f, 1500, 40), metal_click(0.18f),
                      crack(0.2f, 0.1f, 1200, 35)}));
  add("reload",
      recipe(0.75f, 15,
             {metal_click(0), metal_click(0.28f), metal_click(0.6f), crack(0.6f, 0.12f, 900, 30)}));
  add("zombie_hit",
      recipe(0.25f, 16, {tone(0, 0.24f, 130, 70, 16, Wave::Sine, 1), crack(0, 0.2f, 800, 18)}));
  add("head_shot", recipe(0.45f, 17, {crack(0, 0.4f, 1600, 9), tone(0, 0.3f, 320, 80, 12)}));
  add("door", recipe(1.1f, 18,
                     {tone(0, 1.05f, 220, 200, 3, Wave::Saw, 0.5f),
                      tone(0, 1.05f, 331, 310, 3.5f, Wave::Sine, 0.6f), crack(0, 0.4f, 600, 6)}));
  add("pick_up", recipe(0.3f, 19,
                        {tone(0, 0.12f, 660, 700, 6, Wave::Square, 0.4f),
                         tone(0.1f, 0.2f, 990, 1050, 8, Wave::Square, 0.4f)}));
  // The notes start 0.12 apart but last at least 0.3, so they overlap into a chord.
  add("heal", recipe(0.65f, 20,
                     {tone(0, 0.3f, 523, 523, 5), tone(0.12f, 0.3f, 659, 659, 5),
                      tone(0.24f, 0.4f, 784, 784, 5)}));
  // `crack` takes no attack, so it is set on a named layer before the recipe copies it.
  SynthLayer whoosh = crack(0, 0.3f, 1200, 6);
  whoosh.attack = 0.05f;
  add("jump", recipe(0.32f, 21, {tone(0, 0.3f, 200, 520, 6, Wave::Sine, 0.6f), whoosh}));
  // Two footfalls; the clip ends in silence, so it loops without a seam.
  add("running", recipe(0.7f, 22,
                        {tone(0, 0.12f, 95, 50, 25), crack(0, 0.1f, 500, 30),
                         tone(0.35f, 0.12f, 90, 48, 25), crack(0.35f, 0.1f, 450, 30)}));
  SynthLayer growl = tone(0, 1.2f, 85, 68, 1.5f, Wave::Saw, 0.7f);
  growl.attack = 0.2f;
  SynthLayer breath = crack(0, 1.2f, 400, 1.5f);
  breath.attack = 0.25f;
  add("zombie_groan", recipe(1.25f, 23, {growl, breath}));
  add("click", recipe(0.05f, 24, {tone(0, 0.045f, 1500, 1200, 80), crack(0, 0.02f, 3000, 120)}));
}

}  // namespace content
