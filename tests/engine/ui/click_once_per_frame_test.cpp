// A button clicks at most once a frame, however many presses reach it in that frame: two in one
// frame must never buy a level twice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ui/ui_test_canvas.h"

namespace {

using testing::ElementsAre;

TEST(ClickOncePerFrame, TwoPressesInOneFrameGiveOneClick) {
  struct Case {
    const char* name;
    bool finger_down;  // a finger went down on "buy" (0..100) a frame earlier
    // Queues this frame's presses of "buy".
    std::function<void(ui_test::Canvas&)> presses;
  };
  const Case cases[] = {
      {"two script clicks", false,
       [](ui_test::Canvas& c) {
         EXPECT_TRUE(c.ui->click("buy"));
         EXPECT_TRUE(c.ui->click("buy"));
       }},
      {"a finger's tap and a script click", true,
       [](ui_test::Canvas& c) {
         c.w.engine.input().touch_up(0, {50, 50});
         EXPECT_TRUE(c.ui->click("buy"));
       }},
      {"a script press and release, then a script click", false,
       [](ui_test::Canvas& c) {
         EXPECT_TRUE(c.ui->press("buy"));
         EXPECT_TRUE(c.ui->release("buy"));
         EXPECT_TRUE(c.ui->click("buy"));
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    ui_test::Canvas c;
    c.button("buy", {0, 0}, {100, 100});
    if (k.finger_down) c.down(0, {50, 50});
    c.journal.clear();
    k.presses(c);
    c.w.step();
    int clicks = 0;
    for (const std::string& e : c.journal) clicks += e == "buy:click";
    EXPECT_EQ(clicks, 1);
    // The next frame clicks again.
    c.journal.clear();
    EXPECT_TRUE(c.ui->click("buy"));
    c.w.step();
    EXPECT_THAT(c.journal, ElementsAre("buy:press", "buy:release", "buy:click"));
  }
}

}  // namespace
