// Touch phases and deltas, keys that went down, the "Mouse Y" axis and the primary button.
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::TouchPhase;

TEST(Input, TouchGoesThroughItsPhasesWithPerFrameDeltas) {
  Input in;
  in.touch_down(0, {100, 200});
  in.touch_move(0, {130, 200});  // moved within the frame it began: still Began, no delta
  in.latch();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[0].delta, (engine::Vec2{0, 0}));
  in.touch_move(0, {160, 190});
  in.latch();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(in.touches()[0].delta, (engine::Vec2{30, -10}));
  in.latch();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(in.touches()[0].delta, (engine::Vec2{0, 0}));
  in.touch_up(0, {170, 190});
  in.latch();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  in.latch();
  EXPECT_EQ(in.touch_count(), 0);
}

TEST(Input, TouchesKeepTouchDownOrder) {
  Input in;
  in.touch_down(5, {1, 1});
  in.latch();
  in.touch_down(2, {2, 2});
  in.latch();
  ASSERT_EQ(in.touch_count(), 2);
  EXPECT_EQ(in.touches()[0].id, 5);
  EXPECT_EQ(in.touches()[1].id, 2);
}

TEST(Input, KeyWentDownOnlyInTheFrameItWentDown) {
  Input in;
  in.key_down(engine::Key::Space);
  in.latch();
  EXPECT_TRUE(in.key_went_down(engine::Key::Space));
  in.key_down(engine::Key::Space);  // auto-repeat while held
  in.latch();
  EXPECT_FALSE(in.key_went_down(engine::Key::Space));
  EXPECT_TRUE(in.key(engine::Key::Space));
  in.key_up(engine::Key::Space);
  in.latch();
  EXPECT_FALSE(in.key(engine::Key::Space));
}

TEST(Input, MouseYIsUpwardPixelsTimesATenth) {
  Input in;
  in.pointer_move({3, -20});
  in.pointer_move({0, -10});
  in.latch();
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 3.0f);
  EXPECT_EQ(in.axis("Horizontal"), 0);
  in.latch();
  EXPECT_EQ(in.axis("Mouse Y"), 0);
}

TEST(Input, FirstFingerDownCountsAsAPressOfThePrimaryButton) {
  Input in;
  in.touch_down(0, {10, 10});
  in.latch();
  EXPECT_TRUE(in.mouse_button_went_down());
  EXPECT_TRUE(in.mouse_button());
  in.touch_down(1, {20, 20});  // a second finger is not a new press
  in.latch();
  EXPECT_FALSE(in.mouse_button_went_down());
  in.touch_up(0, {10, 10});
  in.latch();
  EXPECT_TRUE(in.mouse_button());  // finger 1 still down
  in.touch_up(1, {20, 20});
  in.latch();
  EXPECT_FALSE(in.mouse_button());
}

TEST(Input, ClearForgetsEverythingHeldAndQueued) {
  Input in;
  in.key_down(engine::Key::Space);
  in.touch_down(0, {1, 1});
  in.latch();
  in.pointer_move({0, 50});
  in.clear();
  in.latch();
  EXPECT_EQ(in.touch_count(), 0);
  EXPECT_FALSE(in.key(engine::Key::Space));
  EXPECT_EQ(in.axis("Mouse Y"), 0);
}

}  // namespace

namespace {

TEST(Input, ATapBetweenTwoFramesShowsBeganThenEnded) {
  Input in;
  in.touch_down(3, {50, 60});
  in.touch_up(3, {52, 60});
  in.latch();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_TRUE(in.mouse_button_went_down());
  in.latch();
  ASSERT_EQ(in.touch_count(), 1);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  EXPECT_FALSE(in.mouse_button());
  in.latch();
  EXPECT_EQ(in.touch_count(), 0);
}

}  // namespace

namespace {

// The UI asks where the pointer motion and a fresh press came from, to keep its own fingers'.
TEST(Input, PointerMotionAndAFreshPressNameTheTouchBehindThem) {
  Input in;
  in.mouse_button_down(0);  // a desktop mouse: touch 0
  in.touch_down(0, {10, 10});
  in.pointer_move({0, -5}, 0);
  in.pointer_move({0, -5}, 0);
  in.pointer_move({0, -5});  // a move of no touch is not listed
  in.latch();
  EXPECT_EQ(in.press_touch(), 0);
  EXPECT_EQ(in.pointer_touches(), std::vector<int>{0});
  in.latch();
  EXPECT_EQ(in.press_touch(), -1) << "only a fresh press names one";
  EXPECT_TRUE(in.pointer_touches().empty());
  in.touch_up(0, {10, 10});
  in.mouse_button_up();
  in.latch();
  in.latch();
  in.touch_down(7, {1, 1});  // a phone's first finger is the press
  in.touch_down(2, {2, 2});
  in.latch();
  EXPECT_EQ(in.press_touch(), 7);
  in.mouse_button_down();  // a press that no touch made, while fingers are down
  in.latch();
  EXPECT_TRUE(in.mouse_button_went_down());
  EXPECT_EQ(in.press_touch(), -1);
  in.pointer_move({0, 1}, 2);
  in.clear();
  in.latch();
  EXPECT_TRUE(in.pointer_touches().empty());
}

}  // namespace
