// The score timer: 20 points a second, the run-speed bands with their gaps, and the high score
// settled on the first dead frame.
#include "game/player/timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "menu/shop/progress/progress_keys.h"
#include "tests/game/player/player_rig.h"

namespace {

using testing_support::PlayerRig;

struct TimerRig : PlayerRig {
  game::timer* timer = nullptr;
  engine::Label* running = nullptr;
  engine::Label* best = nullptr;
  engine::Label* final_score = nullptr;

  explicit TimerRig(int stored_highscore = 0) {
    if (stored_highscore) w.store.set_int(game::keys::kHighscore, stored_highscore);
    running = &w.scene().create("süretext").add<engine::Label>();
    best = &w.scene().create("highscoree").add<engine::Label>();
    final_score = &w.scene().create("scorew").add<engine::Label>();
    timer = &entity->add<game::timer>();
    timer->süretext = running;
    timer->highscoree = best;
    timer->scorew = final_score;
    w.scene().flush_loads();
  }
  // Sets the clock so that the next frame's running score is `score` (checked against the float
  // arithmetic the timer does) and runs that frame.
  void frame_at_score(int score) {
    const float clock = (score + 0.5f) / 20 - kStep;
    ASSERT_EQ(static_cast<int>(std::floor((clock + kStep) * 20.0f)), score);
    timer->süre = clock;
    step();
    ASSERT_EQ(timer->running_score(), score);
  }
};

TEST(ScoreTimer, ScoreGrowsAt20ASecondOfGameTime) {
  TimerRig t;
  float clock = 0;
  for (int i = 0; i < 150; ++i) {
    t.step();
    clock = clock + PlayerRig::kStep;
  }
  EXPECT_EQ(t.timer->süre, clock);
  EXPECT_EQ(t.timer->running_score(), static_cast<int>(std::floor(clock * 20.0f)));
  EXPECT_EQ(t.running->text, std::to_string(t.timer->running_score()));
  EXPECT_NEAR(t.timer->running_score(), 60, 1);
}

struct BandCase {
  int score;
  float runspeed;  // after the frame; 123 means left as it was
  float pace;      // playback speed after the frame; 0.5 means left as it was
};

TEST(ScoreTimer, BandsSetRunSpeedAndPaceExceptAtTheirGaps) {
  const BandCase cases[] = {
      {0, 150, 0.9f},    {1999, 150, 0.9f},  {2000, 123, 0.5f}, {2001, 175, 0.9f},
      {4999, 175, 0.9f}, {5000, 123, 0.5f},  {5001, 200, 1},    {7999, 200, 1},
      {8000, 123, 0.5f}, {12345, 123, 0.5f},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.score);
    TimerRig t;
    t.step();
    t.player->runspeed = 123;
    t.anim->speed = 0.5f;
    t.frame_at_score(c.score);
    EXPECT_EQ(t.player->runspeed, c.runspeed);
    EXPECT_EQ(t.anim->speed, c.pace);
    EXPECT_EQ(t.running->text, std::to_string(c.score));
  }
}

TEST(ScoreTimer, AScoreThatJumpsAWholeBandKeepsTheLastBandApplied) {
  TimerRig t;
  t.frame_at_score(4990);
  EXPECT_EQ(t.player->runspeed, 175);
  t.player->öldümü = true;  // a long time dead, then a revive
  t.step();
  t.player->öldümü = false;
  t.frame_at_score(8100);
  t.step(10);
  EXPECT_EQ(t.player->runspeed, 175);
  EXPECT_EQ(t.anim->speed, 0.9f);
}

// A clock that has run for years (or a broken one) holds the score at the int's limit: a float
// beyond it has no int, and the high score must never come out negative.
TEST(ScoreTimer, AScoreBeyondTheIntsRangeStaysAtItsLimit) {
  TimerRig t(100);
  t.timer->süre = 2e8f;
  t.step();
  EXPECT_EQ(t.timer->running_score(), std::numeric_limits<std::int32_t>::max());
  t.player->öldümü = true;
  t.step();
  EXPECT_EQ(t.w.store.get_int(game::keys::kHighscore), std::numeric_limits<std::int32_t>::max());
}

TEST(ScoreTimer, FirstDeathWithANewBestSavesItOnceThenSaysScore) {
  TimerRig t(300);
  EXPECT_EQ(t.w.store.get_int(game::keys::kHighscore), 300);
  t.step();
  EXPECT_EQ(t.best->text, "300");
  t.frame_at_score(640);
  t.player->öldümü = true;
  t.step();
  EXPECT_EQ(t.w.log.count("HÝGHSCORE!!"), 1);
  EXPECT_EQ(t.w.store.get_int(game::keys::kHighscore), 640);
  EXPECT_EQ(t.timer->score, 640);
  EXPECT_EQ(t.timer->highscore, 640);
  EXPECT_EQ(t.final_score->text, "640");
  EXPECT_EQ(t.best->text, "640");

  t.w.store.set_int(game::keys::kHighscore, 999);  // the next dead frames read the store again
  t.step(30);
  EXPECT_EQ(t.w.log.count("HÝGHSCORE!!"), 1);
  EXPECT_EQ(t.w.log.count("SCORE"), 30);
  EXPECT_EQ(t.w.store.get_int(game::keys::kHighscore), 999);
  EXPECT_EQ(t.best->text, "999");
  EXPECT_EQ(t.final_score->text, "640");
  EXPECT_EQ(t.running->text, "640") << "the running score stays at its last alive value";
  EXPECT_EQ(t.timer->running_score(), 640);
  EXPECT_GT(t.timer->süre, 640 / 20.0f) << "the clock keeps running while dead";
}

TEST(ScoreTimer, ADeathEqualToTheBestStoresNothing) {
  TimerRig t(500);
  t.frame_at_score(500);
  t.player->öldümü = true;
  t.step(3);
  EXPECT_EQ(t.w.log.count("HÝGHSCORE!!"), 0);
  EXPECT_EQ(t.w.log.count("SCORE"), 3);
  EXPECT_EQ(t.final_score->text, "500");
}

TEST(ScoreTimer, ABestRaisedInTheStoreSinceTheStartIsNeverLowered) {
  TimerRig t(517);
  t.step();
  t.w.store.set_int(game::keys::kHighscore, 1061);
  t.frame_at_score(800);
  t.player->öldümü = true;
  t.step(2);
  EXPECT_EQ(t.w.store.get_int(game::keys::kHighscore), 1061);
  EXPECT_EQ(t.w.log.count("HÝGHSCORE!!"), 0);
  EXPECT_EQ(t.best->text, "1061");
  EXPECT_EQ(t.final_score->text, "800");
}

TEST(ScoreTimer, FreshDeviceShowsZeroAndStoresTheFirstPositiveScore) {
  TimerRig t;
  t.step();
  EXPECT_EQ(t.best->text, "0");
  EXPECT_FALSE(t.w.store.has(game::keys::kHighscore));
  t.frame_at_score(1);
  t.player->öldümü = true;
  t.step(2);
  EXPECT_EQ(t.w.log.count("HÝGHSCORE!!"), 1);
  EXPECT_EQ(t.w.store.get_int(game::keys::kHighscore), 1);
}

// The player component removes this key at every start, though nothing else touches it.
TEST(ScoreTimer, RunStartRemovesTheUnusedJumpKeyOnly) {
  TimerRig t(77);
  t.w.store.set_int(game::keys::kIlkziplamaa, 1);
  t.step();
  EXPECT_FALSE(t.w.store.has(game::keys::kIlkziplamaa));
  EXPECT_EQ(t.w.store.get_int(game::keys::kHighscore), 77);
}

}  // namespace
