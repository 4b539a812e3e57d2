// The preview turntable: which way a drag turns it, taps, and a second finger.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "menu/shop/anamenutabanca.h"
#include "tests/support/test_world.h"

namespace {

constexpr float kFrame = 0.1f;

struct Turntable {
  testing_support::TestWorld w;
  game::anamenutabanca* table = nullptr;
  explicit Turntable(float speed = 90) {
    table = &w.scene().create("onizleme").add<game::anamenutabanca>();
    table->rotationspeed = speed;
    w.scene().flush_loads();
    w.step(1, kFrame);
  }
  // The turn about the back axis so far, in degrees (positive: about (0, 0, -1)).
  float angle() const {
    const engine::Quat q = table->entity().local_rotation();
    const float a = 2 * std::atan2(-q.z, q.w) * 180 / 3.14159265f;
    return a > 180 ? a - 360 : (a < -180 ? a + 360 : a);
  }
  void frame() { w.step(1, kFrame); }
};

TEST(Turntable, TurnsByTheSideOfTheStartTheFingerIsOn) {
  Turntable t;
  auto& in = t.w.engine.input();
  in.touch_down(0, {600, 300});
  t.frame();
  EXPECT_EQ(t.table->startposition, 600);
  const struct {
    float x;
    float turned;  // degrees this frame
  } moves[] = {{650, 9}, {700, 9}, {590, -9}, {500, -9}, {600, 0}};
  for (const auto& m : moves) {
    SCOPED_TRACE(m.x);
    const float before = t.angle();
    in.touch_move(0, {m.x, 300});
    t.frame();
    EXPECT_NEAR(t.angle() - before, m.turned, 1e-3);
  }
  // A finger at rest, however far from its start, turns nothing.
  in.touch_move(0, {800, 300});
  t.frame();
  const float moved = t.angle();
  t.frame();
  EXPECT_NEAR(t.angle(), moved, 1e-5);
  EXPECT_EQ(t.w.log.count("giriþ yapýlmadý"), 0);
}

TEST(Turntable, ATapTurnsNothingAndLogsOnce) {
  Turntable t;
  auto& in = t.w.engine.input();
  in.touch_down(0, {300, 300});
  in.touch_up(0, {300, 300});
  for (int i = 0; i < 4; ++i) t.frame();
  EXPECT_EQ(t.w.log.count("giriþ yapýlmadý"), 1);
  EXPECT_NEAR(t.angle(), 0, 1e-5);
}

TEST(Turntable, OnlyTheFirstFingerCounts) {
  Turntable t;
  auto& in = t.w.engine.input();
  in.touch_down(0, {600, 300});
  t.frame();
  in.touch_down(1, {100, 300});
  t.frame();
  EXPECT_EQ(t.table->startposition, 600);  // the second touch-down is not the first touch
  in.touch_move(1, {900, 300});            // the second finger drags; the first rests
  t.frame();
  EXPECT_NEAR(t.angle(), 0, 1e-5);
  in.touch_up(1, {900, 300});
  t.frame();
  EXPECT_EQ(t.w.log.count("giriþ yapýlmadý"), 0);
  in.touch_move(0, {500, 300});
  t.frame();
  EXPECT_NEAR(t.angle(), -9, 1e-3);
}

TEST(Turntable, AtSpeedZeroNothingTurns) {
  Turntable t(0);
  auto& in = t.w.engine.input();
  in.touch_down(0, {600, 300});
  t.frame();
  in.touch_move(0, {900, 300});
  t.frame();
  EXPECT_NEAR(t.angle(), 0, 1e-6);
}

}  // namespace
