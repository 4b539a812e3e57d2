// What a recording hears: every input event once, as it is fed, and from the front end each key
// press, tap and lost focus once (Space's own resume is no second tap).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/front_end.h"
#include "engine/input/input.h"

namespace engine {
namespace {

TEST(InputListener, HearsEveryEventOnceInTheOrderFed) {
  Input in;
  std::vector<Input::Event> heard;
  in.listen([&](const Input::Event& e) { heard.push_back(e); });
  in.touch_down(1, {10, 20});
  in.pointer_move({3, -4}, 1);
  in.mouse_button_down(1);
  in.key_down(Key::Space);
  in.clear();  // the loops' own forgetting is not input
  in.touch_cancel(1);
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard[0].kind, Input::Event::Down);
  EXPECT_EQ(heard[0].v, (Vec2{10, 20}));
  EXPECT_EQ(heard[1].kind, Input::Event::Pointer);
  EXPECT_EQ(heard[1].id, 1);
  EXPECT_EQ(heard[2].kind, Input::Event::ButtonDown);
  EXPECT_EQ(heard[3].key, Key::Space);
  EXPECT_EQ(heard[4].kind, Input::Event::Cancel);
  in.listen(nullptr);
  in.touch_up(1, {0, 0});
  EXPECT_EQ(heard.size(), 5u);
}

class Heard : public FrontEnd::Listener {
 public:
  void key_down(Key) override { said += "key "; }
  void tap() override { said += "tap "; }
  void focus_lost() override { said += "focus "; }
  std::string said;
};

TEST(InputListener, TheFrontEndHearsEachPressTapAndLostFocusOnce) {
  FrontEnd front;
  Heard heard;
  front.listen(&heard);
  front.lose_focus();
  EXPECT_TRUE(front.apply().paused) << "a lost focus pauses";
  front.key_down(Key::Space);  // resumes, and is heard as the key alone
  front.apply();
  EXPECT_FALSE(front.paused());
  front.tap();
  front.ask_pause();  // the game's own pause button is no outside input
  EXPECT_EQ(heard.said, "focus key tap ");
}

}  // namespace
}  // namespace engine
