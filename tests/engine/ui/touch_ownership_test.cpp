// Which touches belong to the UI, and what that leaves to the game: the steering finger, the view
// tilt and the axe's press. Elements that block the touches under them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/touch_ownership.h"
#include "tests/engine/ui/ui_test_canvas.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A frame tick that notes what the game would get this frame, as game code asks it.
class Reader : public engine::ComponentOf<Reader> {
 public:
  std::vector<int> steering;  // the first free touch's id each frame, -1 for none
  std::vector<bool> pointer, press;
  void update() override {
    const engine::Touch* t = engine::first_free_touch(scene());
    steering.push_back(t ? t->id : -1);
    pointer.push_back(engine::pointer_free(scene()));
    press.push_back(engine::press_free(scene()));
  }
};

// A canvas with a reader, and blocking panels on request.
struct Rig : ui_test::Canvas {
  Reader& reader = w.scene().create("reader").add<Reader>();
  engine::Input& input = w.engine.input();

  // A panel covering the pixels `min` to `max` that blocks the touches under it.
  engine::Entity& veil(engine::Vec2 min, engine::Vec2 max, int order = 0) {
    engine::Entity& e = w.scene().create("veil");
    auto& rect = e.add<engine::UiRect>();
    rect.anchor_min = rect.anchor_max = {0, 0};
    rect.offset_min = min;
    rect.offset_max = max;
    rect.order = order;
    rect.blocks_touches = true;
    w.scene().flush_loads();
    return e;
  }
};

struct Ownership : testing::Test, Rig {};

TEST_F(Ownership, OneThumbSteersWhileTheOtherFires) {
  button("fire", {1000, 500}, {1200, 700});
  down(0, {1100, 600});  // the fire thumb first
  down(1, {400, 300});   // then the steering thumb
  move(1, {450, 300});
  move(0, {1110, 600});
  EXPECT_TRUE(ui->owns_touch(0));
  EXPECT_FALSE(ui->owns_touch(1));
  // The fire thumb lifts: in the frame it shows as ended it is still the UI's.
  up(0, {1110, 600});
  up(1, {450, 300});
  // A finger going down off the buttons steers from its first frame on, even with the old id.
  down(0, {300, 300});
  EXPECT_THAT(reader.steering, ElementsAre(-1, 1, 1, 1, 1, 1, 0));
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release", "fire:click"));
  EXPECT_EQ(input.touch_count(), 1) << "the touch list keeps every finger";
}

TEST_F(Ownership, FingersOnAnyButtonOrOnABlockingElementAreTheUis) {
  struct Case {
    const char* what;
    engine::Vec2 at;
    bool owned;
  };
  const Case cases[] = {
      {"a free button", {50, 50}, true},
      {"a disabled button", {250, 50}, true},
      {"a button another finger holds", {450, 50}, true},
      {"a blocking panel", {650, 50}, true},
      {"an empty spot", {850, 50}, false},
      {"a plain rectangle", {1050, 50}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig t;
    t.button("free", {0, 0}, {100, 100});
    t.button("disabled", {200, 0}, {300, 100}).interactable = false;
    t.button("held", {400, 0}, {500, 100});
    t.veil({600, 0}, {700, 100});
    auto& plain = t.w.scene().create("plain").add<engine::UiRect>();
    plain.anchor_min = plain.anchor_max = {0, 0};
    plain.offset_min = {1000, 0};
    plain.offset_max = {1100, 100};
    t.down(5, {450, 50});  // holds "held"
    t.down(1, c.at);
    EXPECT_EQ(t.ui->owns_touch(1), c.owned);
    EXPECT_EQ(t.reader.steering.back(), c.owned ? -1 : 1);
  }
}

TEST_F(Ownership, TheViewTiltIsNotReadWhileAFingerOnTheUiMovesThePointer) {
  button("fire", {1000, 500}, {1200, 700});
  // The desktop: the mouse stands for touch 0, and its motion moves the pointer.
  input.mouse_button_down(0);
  input.touch_down(0, {1100, 600});
  w.step();
  input.pointer_move({0, -20}, 0);
  input.touch_move(0, {1100, 580});
  w.step();
  input.touch_up(0, {1100, 580});
  input.mouse_button_up();
  w.step();
  input.pointer_move({0, -20}, -1);  // the mouse moved without its button held
  w.step();
  // A phone: the first finger down is the pointer; one that went down off the buttons tilts.
  input.touch_down(3, {300, 300});
  w.step();
  input.pointer_move({0, -20}, 3);
  input.touch_move(3, {300, 280});
  w.step();
  EXPECT_THAT(reader.pointer, ElementsAre(true, false, true, true, true, true));
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 2) << "the axis itself is as it was";
}

TEST_F(Ownership, APressOfThePrimaryButtonOnTheUiIsNotTheGames) {
  struct Case {
    const char* what;
    std::function<void(engine::Input&)> feed;
    bool game_press;
  };
  const Case cases[] = {
      {"mouse on a button",
       [](engine::Input& in) {
         in.mouse_button_down(0);
         in.touch_down(0, {50, 50});
       },
       false},
      {"mouse off the buttons",
       [](engine::Input& in) {
         in.mouse_button_down(0);
         in.touch_down(0, {500, 500});
       },
       true},
      {"first finger on a button",
       [](engine::Input& in) {
         in.touch_down(2, {50, 50});
       },
       false},
      {"first finger on a blocking panel",
       [](engine::Input& in) {
         in.touch_down(2, {250, 50});
       },
       false},
      {"first finger off the buttons",
       [](engine::Input& in) {
         in.touch_down(2, {500, 500});
       },
       true},
      {"a scripted mouse press", [](engine::Input& in) { in.mouse_button_down(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig t;
    t.button("fire", {0, 0}, {100, 100});
    t.veil({200, 0}, {300, 100});
    c.feed(t.input);
    t.w.step();
    t.w.step();
    EXPECT_THAT(t.reader.press, ElementsAre(c.game_press, false)) << "a fresh press, once";
  }
}

TEST_F(Ownership, ABlockingElementShieldsWhatIsDrawnBeneathIt) {
  struct Case {
    const char* what;
    bool veil_active;
    bool child_button;  // a button of the veil's own
    int over_order;     // order of a sibling button over the spot, against the veil's 0
    std::vector<std::string> journal;
  };
  const Case cases[] = {
      {"the veil takes the touch", true, false, -1, {}},
      {"its own button still works", true, true, -1, {"own:press", "own:release", "own:click"}},
      {"a button drawn above it still works",
       true,
       false,
       1,
       {"over:press", "over:release", "over:click"}},
      {"an inactive veil lets it through",
       false,
       false,
       -1,
       {"under:press", "under:release", "under:click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Rig t;
    t.button("under", {0, 0}, {200, 200});
    engine::Entity& v = t.veil({0, 0}, {400, 400});
    if (c.child_button) t.button("own", {50, 50}, {150, 150}, &v);
    t.button("over", {40, 40}, {160, 160}, nullptr, c.over_order);
    v.set_active(c.veil_active);
    t.down(0, {100, 100});
    t.up(0, {100, 100});
    EXPECT_EQ(t.journal, c.journal);
  }
}

// The uzi's fire button: pressed, then hidden while the finger stays on it (the weapon is
// switched); the release still comes, and the finger stays the UI's until it lifts.
TEST_F(Ownership, AButtonHiddenWhileHeldStillGetsItsReleaseAndKeepsTheFinger) {
  auto& fire = button("fire", {1000, 500}, {1200, 700});
  down(0, {1100, 600});
  fire.entity().set_active(false);
  move(0, {1000, 400});
  EXPECT_TRUE(ui->owns_touch(0));
  up(0, {1000, 400});
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release"));
  w.step();
  EXPECT_FALSE(ui->owns_touch(0));
}

TEST(OwnershipWithoutUi, EverythingIsTheGames) {
  testing_support::TestWorld w;
  w.engine.input().touch_down(4, {10, 10});
  w.engine.input().pointer_move({0, 5}, 4);
  w.step();
  const engine::Touch* t = engine::first_free_touch(w.scene());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->id, 4);
  EXPECT_TRUE(engine::pointer_free(w.scene()));
  EXPECT_TRUE(engine::press_free(w.scene()));
}

}  // namespace
