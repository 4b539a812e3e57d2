// Layout by rule: rows, columns, grids and pages that follow the screen's shape.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/test_world.h"

namespace {

using engine::UiBox;
using engine::UiRect;
using engine::Vec2;

struct Layout : testing::Test {
  testing_support::TestWorld w;
  engine::Entity& canvas = w.scene().create("canvas");
  engine::UiLayout& layout = canvas.add<engine::UiLayout>();

  void SetUp() override {
    auto& r = canvas.add<UiRect>();
    r.anchor_min = {0, 0};
    r.anchor_max = {1, 1};
    r.offset_min = r.offset_max = {0, 0};
  }
  engine::Entity& child(const std::string& name) {
    engine::Entity& e = w.scene().create(name, &canvas);
    e.add<UiRect>();  // its own anchors: a 100 box in the middle, which the layout overrides
    return e;
  }
  UiRect::Pixels at(const engine::Entity& e, Vec2 screen) {
    return e.get<UiRect>()->pixels(screen);
  }
};

void expect_box(const UiRect::Pixels& p, Vec2 min, Vec2 max) {
  EXPECT_NEAR(p.min.x, min.x, 1e-3);
  EXPECT_NEAR(p.min.y, min.y, 1e-3);
  EXPECT_NEAR(p.max.x, max.x, 1e-3);
  EXPECT_NEAR(p.max.y, max.y, 1e-3);
}

TEST_F(Layout, ARowTurnsIntoAColumnOnAnUprightScreenAndBack) {
  engine::Entity& a = child("a");
  engine::Entity& b = child("b");
  layout.root.padding = engine::Insets::all(10);
  layout.root.spacing = 20;
  layout.root.add(UiBox::of(a, {200, 100}, 0));
  layout.root.add(UiBox::of(b));  // takes the rest along the flow, fills across
  // Sideways: a at the left, centred across; b fills to the right edge.
  expect_box(at(a, {1280, 720}), {10, 310}, {210, 410});
  expect_box(at(b, {1280, 720}), {230, 10}, {1270, 710});
  // Upright, the same tree: a on top, b under it; pixels scale with the shorter side.
  expect_box(at(a, {720, 1280}), {260, 10}, {460, 110});
  expect_box(at(b, {720, 1280}), {10, 130}, {710, 1270});
  // At twice the size everything scales, the anchors' own box ignored.
  expect_box(at(a, {2560, 1440}), {20, 620}, {420, 820});
}

TEST_F(Layout, FixedChildrenSitByAlignAndReverseUpright) {
  engine::Entity& a = child("a");
  engine::Entity& b = child("b");
  layout.root.reverse_tall = true;
  layout.root.align = 1;  // at the end
  layout.root.spacing = 0;
  layout.root.add(UiBox::of(a, {100, 100}, 0));
  layout.root.add(UiBox::of(b, {100, 100}, 0));
  expect_box(at(a, {1280, 720}), {1080, 310}, {1180, 410});
  expect_box(at(b, {1280, 720}), {1180, 310}, {1280, 410});
  // Upright, reversed: b first from the top, a under it, both at the bottom.
  expect_box(at(b, {720, 1280}), {310, 1080}, {410, 1180});
  expect_box(at(a, {720, 1280}), {310, 1180}, {410, 1280});
}

TEST_F(Layout, AGridWrapsIntoAsManyLinesAsItsWidthTakes) {
  UiBox& column = layout.root;
  column.wide = column.tall = UiBox::Flow::Column;
  column.align = 0;
  column.spacing = 0;
  UiBox& grid = column.add(UiBox::space({250, 0}, 0));
  grid.wide = grid.tall = UiBox::Flow::Grid;
  grid.spacing = 10;
  engine::Entity* cells[5];
  for (int i = 0; i < 5; ++i) {
    cells[i] = &child("c" + std::to_string(i));
    grid.add(UiBox::of(*cells[i], {100, 50}, 0));
  }
  engine::Entity& below = child("below");
  column.add(UiBox::of(below, {0, 40}, 0));
  // 250 across holds two cells a line: three lines, and the column makes room for all of them.
  expect_box(at(*cells[0], {1280, 720}), {535, 0}, {635, 50});
  expect_box(at(*cells[1], {1280, 720}), {645, 0}, {745, 50});
  expect_box(at(*cells[4], {1280, 720}), {535, 120}, {635, 170});
  expect_box(at(below, {1280, 720}), {0, 170}, {1280, 210});
}

TEST_F(Layout, OnlyTheShownPageIsOnTheScreenAndAnAspectBoxFitsItsSlot) {
  engine::Entity& p0 = child("p0");
  engine::Entity& p1 = child("p1");
  engine::Entity& square = child("square");
  layout.root.spacing = 0;
  UiBox& pages = layout.root.add(UiBox::space({400, 0}, 0));
  pages.name = "pages";
  pages.wide = pages.tall = UiBox::Flow::Pages;
  pages.add(UiBox::of(p0));
  pages.add(UiBox::of(p1));
  UiBox& fit = layout.root.add(UiBox::of(square));
  fit.aspect = 1;
  expect_box(at(p0, {1280, 720}), {0, 0}, {400, 720});
  EXPECT_GE(at(p1, {1280, 720}).min.x, 1280);
  layout.box("pages")->page = 1;
  expect_box(at(p1, {1280, 720}), {0, 0}, {400, 720});
  EXPECT_GE(at(p0, {1280, 720}).min.x, 1280);
  // The square in the 880x720 left over: 720 square, centred.
  expect_box(at(square, {1280, 720}), {480, 0}, {1200, 720});
  UiRect::Pixels box;
  ASSERT_TRUE(layout.place_box("pages", at(canvas, {1280, 720}), {1280, 720}, &box));
  expect_box(box, {0, 0}, {400, 720});
  EXPECT_FALSE(layout.place_box("none", at(canvas, {1280, 720}), {1280, 720}, &box));
}

}  // namespace
