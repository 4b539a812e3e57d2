// The window's mixer: own clips continue or restart as asked, one-shots play over them, and the
// output stays within range however much plays at once.
#if ZR_WINDOW_LIBRARY
#include "engine/platform/mixer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_library.h"

namespace {

using Kind = engine::AudioDevice::Kind;

// Each test submits requests through send, then pulls frames through next, which moves the voices
// on. So the number of frames already pulled decides which sample is expected.
struct Mixing : testing::Test {
  engine::ClipLibrary clips;
  engine::Mixer mixer{clips};
  engine::AudioSource player, zombie;  // identities only; never attached

  Mixing() {
    // "ramp" counts up so a listener can tell where in the clip a voice is.
    engine::Clip ramp;
    for (int i = 0; i < 100; ++i) ramp.samples.push_back(static_cast<float>(i) / 1000);
    clips.add("ramp", ramp);
    clips.add("tone", engine::Clip{std::vector<float>(50, 0.25f)});
    mixer.master_volume = 1;
  }
  // Expects the mixer to accept the request, so a test of a refused one must call submit itself.
  void send(const engine::AudioSource& s, Kind kind, const char* clip, bool loop = false,
            float volume = 1) {
    engine::AudioDevice::Request r;
    r.source = &s;
    r.kind = kind;
    r.clip = clip;
    r.loop = loop;
    r.volume = volume;
    EXPECT_TRUE(mixer.submit(r, 1));
  }
  // The left channel of the next `frames` frames.
  std::vector<float> next(int frames) {
    // Two interleaved floats per frame; the left channel is at the even indices.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
    mixer.mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) left.push_back(out[2 * i]);
    return left;
  }
};

// Ten frames use up samples 0 to 9, so a clip that goes on gives sample 10, or 0.010. The first
// sample of the ramp is 0, the same as silence, hence the last check that it is playing.
TEST_F(Mixing, PlayLetsAPlayingClipGoOnAndRestartStartsItAgain) {
  send(player, Kind::Play, "ramp");
  next(10);
  send(player, Kind::Play, "ramp");
  EXPECT_FLOAT_EQ(next(1)[0], 0.010f);
  send(player, Kind::Restart, "ramp");
  EXPECT_FLOAT_EQ(next(1)[0], 0.0f);
  EXPECT_TRUE(mixer.playing(&player));
}

// The tone has 50 samples: 60 frames run past its end, and 120 frames wrap a looping one twice.
TEST_F(Mixing, AClipEndsUnlessItLoops) {
  send(player, Kind::Play, "tone");
  next(60);
  EXPECT_FALSE(mixer.playing(&player));
  EXPECT_FLOAT_EQ(next(1)[0], 0);
  send(player, Kind::Play, "tone", true);
  next(120);
  EXPECT_TRUE(mixer.playing(&player));
  EXPECT_FLOAT_EQ(next(1)[0], 0.25f);
}

// The own clip gives 0.25 and the one-shot 0.25 * 2, together 0.75. Stop leaves the 0.5, and
// playing() does not count a one-shot.
TEST_F(Mixing, OneShotsPlayOverTheOwnClipAndOutlastAStop) {
  send(player, Kind::Play, "tone", true);
  send(player, Kind::OneShot, "tone", false, 2);
  EXPECT_FLOAT_EQ(next(1)[0], 0.75f);
  send(player, Kind::Stop, "");
  EXPECT_FALSE(mixer.playing(&player));
  EXPECT_FLOAT_EQ(next(1)[0], 0.5f);
  next(60);
  EXPECT_EQ(mixer.voice_count(), 0);
}

// Either of the zombie's voices left behind would raise the sum above the player's 0.25.
TEST_F(Mixing, ReleasingASourceSilencesOnlyIt) {
  send(player, Kind::Play, "tone", true);
  send(zombie, Kind::Play, "tone", true);
  send(zombie, Kind::OneShot, "tone");
  mixer.release(&zombie);
  EXPECT_TRUE(mixer.playing(&player));
  EXPECT_FALSE(mixer.playing(&zombie));
  EXPECT_FLOAT_EQ(next(1)[0], 0.25f);
}

TEST_F(Mixing, MasterVolumeAndMute) {
  send(player, Kind::Play, "tone", true);
  mixer.master_volume = 0.5f;
  EXPECT_FLOAT_EQ(next(1)[0], 0.125f);
  mixer.muted = true;
  EXPECT_FLOAT_EQ(next(1)[0], 0);
  EXPECT_TRUE(mixer.playing(&player));  // muted, not stopped
}

// Each voice alone reaches 0.25 * 4 = 1, so the plain sum would be far out of range. Requests past
// the limit are still accepted, as send checks.
TEST_F(Mixing, ManyLoudVoicesStayInRange) {
  for (int i = 0; i < engine::Mixer::kMaxVoices + 10; ++i)
    send(zombie, Kind::OneShot, "tone", false, 4);
  EXPECT_LE(mixer.voice_count(), engine::Mixer::kMaxVoices);
  for (float x : next(10)) {
    EXPECT_LE(x, 1.0f);
    EXPECT_GT(x, 0.9f);
  }
}

TEST_F(Mixing, AnUnknownClipIsSilent) {
  engine::AudioDevice::Request r;
  r.source = &player;
  r.clip = "no such clip";
  EXPECT_FALSE(mixer.submit(r, 1));
  EXPECT_FALSE(mixer.playing(&player));
}

// Halving at 12 is not enough: a gain of 12 / (12 + d) would still be 0.17 at 60.
TEST(DistanceGain, FallsOffWithDistance) {
  EXPECT_FLOAT_EQ(engine::distance_gain(0), 1);
  EXPECT_FLOAT_EQ(engine::distance_gain(12), 0.5f);
  EXPECT_LT(engine::distance_gain(60), 0.05f);
}

}  // namespace
#endif
