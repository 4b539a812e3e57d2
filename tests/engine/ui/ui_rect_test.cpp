// Where UI rectangles land on screens of different sizes.
#include <gtest/gtest.h>

#include <ostream>

#include "engine/ui/ui_rect.h"
#include "tests/support/test_world.h"

namespace engine {
// Lives in the namespace of Vec2 because GoogleTest finds PrintTo by argument-dependent lookup;
// elsewhere, a failed comparison would not print the coordinates this way.
void PrintTo(Vec2 v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ")";
}
}  // namespace engine

namespace {

using engine::UiRect;
using engine::Vec2;

UiRect& rect(engine::Entity& e, Vec2 amin, Vec2 amax, Vec2 omin, Vec2 omax) {
  auto& r = e.add<UiRect>();
  r.anchor_min = amin;
  r.anchor_max = amax;
  r.offset_min = omin;
  r.offset_max = omax;
  return r;
}

// Each edge is anchor times screen size plus offset times height / 720. At 2560x1440 the centre is
// (1280, 720) and the factor 2, so an offset of -50 becomes -100 and the box starts at (1180,
// 620). On the 1600x720 screen the factor stays 1 despite the extra width, so the button remains
// 180 by 130.
TEST(UiRectPixels, AnchorsFollowTheScreenAndOffsetsItsHeight) {
  struct Case {
    const char* what;
    Vec2 screen, amin, amax, omin, omax, min, max;
  };
  // clang-format off
  const Case cases[] = {
      {"centred box at the reference size",
       {1280, 720}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -50}, {50, 50}, {590, 310}, {690, 410}},
      {"offsets scale with the height",
       {2560, 1440}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -50}, {50, 50}, {1180, 620}, {1380, 820}},
      {"a 20:9 phone keeps the corner button's size",
       {1600, 720}, {1, 1}, {1, 1}, {-200, -150}, {-20, -20}, {1400, 570}, {1580, 700}},
      {"stretched across the top",
       {1280, 720}, {0, 0}, {1, 0}, {10, 0}, {-10, 60}, {10, 0}, {1270, 60}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing_support::TestWorld w;
    UiRect& r = rect(w.scene().create("r"), c.amin, c.amax, c.omin, c.omax);
    UiRect::Pixels p = r.pixels(c.screen);
    EXPECT_EQ(p.min, c.min);
    EXPECT_EQ(p.max, c.max);
  }
}

TEST(UiRectPixels, ChildIsPlacedInItsParentsRectangle) {
  testing_support::TestWorld w;
  auto& panel = w.scene().create("panel");
  rect(panel, {0, 0}, {0, 0}, {100, 200}, {500, 400});
  auto& holder = w.scene().create("holder", &panel);  // no rectangle of its own
  // The holder has no rectangle, so the panel's, 400 by 200 from (100, 200), is the one that
  // counts. Anchor (0.5, 1) lands on (300, 400), and the offset of -50 lifts the top to 350.
  UiRect& child = rect(w.scene().create("child", &holder), {0.5f, 1}, {1, 1}, {0, -50}, {-10, 0});
  UiRect::Pixels p = child.pixels({1280, 720});
  EXPECT_EQ(p.min, (Vec2{300, 350}));
  EXPECT_EQ(p.max, (Vec2{490, 400}));
  UiRect& loose = rect(w.scene().create("loose"), {0, 0}, {0, 0}, {1, 2}, {3, 4});
  EXPECT_EQ(loose.pixels({1280, 720}).max, (Vec2{3, 4}));
}

}  // namespace
