// Buttons under fingers: per-touch hit testing, press, release and click.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_canvas.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// These tests read the state right after down, move and up, without a step of their own. The ones
// that call the input directly step the world themselves.
struct ButtonTouch : testing::Test, ui_test::Canvas {};

// What a finger may press is settled where it goes down. Finger 1 starts at (400, 300), off both
// buttons, so ending at (1100, 550), inside fire, neither presses fire nor releases it from finger
// 0.
TEST_F(ButtonTouch, OneFingerHoldsAButtonWhileAnotherSteersAndPresses) {
  auto& fire = button("fire", {1000, 500}, {1200, 700});
  auto& reload = button("reload", {800, 500}, {950, 700});
  down(0, {1100, 600});
  EXPECT_TRUE(fire.pressed());
  // The second finger drags across the empty middle of the screen and through the fire button.
  down(1, {400, 300});
  move(1, {1100, 550});
  up(1, {1100, 550});
  EXPECT_TRUE(fire.pressed());
  EXPECT_THAT(journal, ElementsAre("fire:press"));
  // While fire is held, a second finger works another button.
  down(2, {900, 600});
  up(2, {900, 600});
  EXPECT_FALSE(reload.pressed());
  up(0, {1100, 600});
  EXPECT_THAT(journal, ElementsAre("fire:press", "reload:press", "reload:release", "reload:click",
                                   "fire:release", "fire:click"));
}

TEST_F(ButtonTouch, ClickNeedsTheTouchToEndOnTheButtonItPressed) {
  button("a", {0, 0}, {100, 100});
  button("b", {200, 0}, {300, 100});
  down(0, {50, 50});
  move(0, {250, 50});  // dragged off onto another button
  up(0, {250, 50});
  // The finger lifts over "b", which gets no event because the touch began on "a"; "a" is released
  // without a click.
  EXPECT_THAT(journal, ElementsAre("a:press", "a:release"));
  journal.clear();
  down(0, {50, 50});
  move(0, {500, 500});
  move(0, {60, 60});  // and back
  up(0, {60, 60});
  // Only the place where the finger lifts decides the click. Leaving the button logs no release
  // and coming back no second press.
  EXPECT_THAT(journal, ElementsAre("a:press", "a:release", "a:click"));
}

// Hiding a held button does not release it by itself; it stays pressed until the finger lifts. The
// release then still arrives, so each press keeps its pair, but a hidden button does not click.
TEST_F(ButtonTouch, ReleaseReachesAButtonHiddenWhileHeld) {
  auto& b = button("fire", {0, 0}, {100, 100});
  down(0, {50, 50});
  b.entity().set_active(false);
  w.step();
  EXPECT_TRUE(b.pressed());
  up(0, {50, 50});
  EXPECT_FALSE(b.pressed());
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release"));
}

TEST_F(ButtonTouch, CancelledTouchReleasesWithoutClick) {
  button("fire", {0, 0}, {100, 100});
  down(0, {50, 50});
  // The finger is still over the button, where lifting it would have clicked.
  w.engine.input().touch_cancel(0);
  w.step();
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release"));
}

// The held touch goes away without a touch_up. The button must be let go all the same, or it would
// stay pressed after the pause.
TEST_F(ButtonTouch, InputClearedByAPauseReleasesWithoutClick) {
  auto& b = button("fire", {0, 0}, {100, 100});
  down(0, {50, 50});
  w.engine.input().clear();
  w.step();
  EXPECT_FALSE(b.pressed());
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release"));
}

// Both events arrive before any step, so by the time a frame runs the finger is already up. A
// check of only the fingers now down would miss the tap.
TEST_F(ButtonTouch, TapBetweenTwoFramesStillClicks) {
  button("fire", {0, 0}, {100, 100});
  w.engine.input().touch_down(0, {50, 50});
  w.engine.input().touch_up(0, {50, 50});
  w.step(2);
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release", "fire:click"));
}

TEST_F(ButtonTouch, InactiveButtonsGetNoHitsAndLetTouchesThrough) {
  button("under", {0, 0}, {100, 100});
  auto& panel = w.scene().create("panel");
  button("over", {0, 0}, {100, 100}, &panel);
  // "over" was made last and would win the touch if it were active. It is switched off through its
  // parent, not by its own flag.
  panel.set_active(false);
  down(0, {50, 50});
  up(0, {50, 50});
  EXPECT_THAT(journal, ElementsAre("under:press", "under:release", "under:click"));
}

// Unlike an inactive button, a disabled one still takes the hit: the touch stops at "over" and
// does not fall through to "under".
TEST_F(ButtonTouch, DisabledButtonGetsNothingAndShieldsWhatIsBeneath) {
  button("under", {0, 0}, {100, 100});
  auto& over = button("over", {0, 0}, {100, 100});
  over.interactable = false;
  down(0, {50, 50});
  up(0, {50, 50});
  EXPECT_THAT(journal, IsEmpty());
}

// Being interactable matters again when the finger lifts: the release still comes, to match the
// press, but the click is dropped.
TEST_F(ButtonTouch, ButtonDisabledWhileHeldIsReleasedButNotClicked) {
  auto& b = button("fire", {0, 0}, {100, 100});
  down(0, {50, 50});
  b.interactable = false;
  up(0, {50, 50});
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release"));
}

// Between siblings the higher order wins, and with equal orders the later one. A child beats its
// parent even at order -5 against 5.
TEST_F(ButtonTouch, TopmostButtonWins) {
  struct Case {
    const char* what;
    int first_order, second_order;
    bool second_is_child;
    const char* winner;
  };
  const Case cases[] = {
      {"later sibling on top", 0, 0, false, "second"},
      {"higher order on top", 1, 0, false, "first"},
      {"child over parent", 0, 0, true, "second"},
      {"child over parent, whatever the order", 5, -5, true, "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new canvas for each case, because buttons left from the case before would lie over the
    // same pixels and could take the touch.
    ui_test::Canvas canvas;
    auto& first = canvas.button("first", {0, 0}, {100, 100}, nullptr, c.first_order);
    canvas.button("second", {0, 0}, {100, 100}, c.second_is_child ? &first.entity() : nullptr,
                  c.second_order);
    canvas.down(0, {50, 50});
    EXPECT_THAT(canvas.journal, ElementsAre(std::string(c.winner) + ":press"));
  }
}

// The second finger leaves no trace in the journal, and lifting it does not release the button,
// which stays with the finger that pressed it first.
TEST_F(ButtonTouch, ButtonHeldByOneFingerIgnoresAnother) {
  auto& b = button("fire", {0, 0}, {100, 100});
  down(0, {50, 50});
  down(1, {60, 60});
  up(1, {60, 60});
  EXPECT_TRUE(b.pressed());
  up(0, {50, 50});
  EXPECT_THAT(journal, ElementsAre("fire:press", "fire:release", "fire:click"));
}

}  // namespace
