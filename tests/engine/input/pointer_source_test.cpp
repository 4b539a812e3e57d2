// Where pointer motion came from, a held touch or none: what the game needs to tell a steering
// drag from a bare mouse.
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace {

using engine::Input;
using engine::PointerFrom;
using engine::Vec2;

TEST(InputPointer, MotionIsSplitByWhetherATouchWasHeld) {
  Input in;
  in.mouse_button_down(0);
  in.touch_down(0, {10, 10});
  in.pointer_move({4, -20}, 0);  // the mouse dragged with its button down
  in.pointer_move({1, -10}, 3);  // a finger
  in.pointer_move({2, 30});      // a bare pointer movement
  in.latch();
  EXPECT_EQ(in.pointer_delta(PointerFrom::Held), (Vec2{5, -30}));
  EXPECT_EQ(in.pointer_delta(PointerFrom::Free), (Vec2{2, 30}));
  EXPECT_EQ(in.pointer_delta(), (Vec2{7, 0}));
  EXPECT_FLOAT_EQ(in.axis("Mouse Y", PointerFrom::Held), 3);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y", PointerFrom::Free), -3);
  EXPECT_FLOAT_EQ(in.axis("Mouse Y"), 0) << "the axis itself counts both";
  in.latch();
  EXPECT_EQ(in.pointer_delta(), (Vec2{}));
  in.pointer_move({0, 9}, 0);
  in.pointer_move({0, 9});
  in.clear();
  in.latch();
  EXPECT_EQ(in.pointer_delta(PointerFrom::Held), (Vec2{}));
  EXPECT_EQ(in.pointer_delta(PointerFrom::Free), (Vec2{}));
}

}  // namespace
