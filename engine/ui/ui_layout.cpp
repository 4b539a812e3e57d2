/*
 * Turns a tree of boxes into pixel rectangles with one recursive walk from the area it is given.
 * At a box, walk() trims the slot to the aspect, shows it to a visitor, then has lay_line,
 * lay_grid or lay_pages split the padded inside among the children through walk() again. Nothing
 * is kept between queries: place() and place_box() walk afresh and stop at the first match, depth
 * first, which is why a true result is passed straight up.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

using Pixels = UiRect::Pixels;
// Called with each box and where it lies; returns true to stop the walk.
using Visit = std::function<bool(const UiBox&, const Pixels&)>;

struct Frame {
  float unit;   // screen pixels per reference pixel
  Vec2 screen;  // the screen's size in pixels
};

// Strictly taller, so a square counts as wide.
bool is_tall(const Pixels& p) {
  return p.max.y - p.min.y > p.max.x - p.min.x;
}

// The tall size replaces both components or neither: {100, -1} leaves `size` in force, while {0,
// 0} counts as set.
Vec2 size_in(const UiBox& b, bool parent_tall) {
  return parent_tall && b.tall_size.x >= 0 && b.tall_size.y >= 0 ? b.tall_size : b.size;
}

Pixels inset(const Pixels& p, const Insets& in, float unit) {
  return {{p.min.x + in.left * unit, p.min.y + in.top * unit},
          {p.max.x - in.right * unit, p.max.y - in.bottom * unit}};
}

// A grid's cells: the size of its first child.
Vec2 cell_of(const UiBox& grid, bool tall) {
  return grid.children.empty() ? Vec2{0, 0} : size_in(grid.children.front(), tall);
}

int grid_columns(const UiBox& grid, float width, const Frame& f, bool tall) {
  const Vec2 cell = cell_of(grid, tall);
  const float sp = grid.spacing * f.unit;
  // n columns need only n - 1 gaps, so one gap is added to the width before dividing. Cells of 80
  // with gaps of 10 in a width of 350 give 360 / 90 = 4; the extra 0.01 keeps rounding error from
  // making such an exact fit 3.
  const int fit = static_cast<int>(std::floor((width + sp + 0.01f) / (cell.x * f.unit + sp)));
  return std::clamp(fit, 1, std::max<int>(1, static_cast<int>(grid.children.size())));
}

// The height a grid needs at `width` pixels across, padding included.
float grid_height(const UiBox& grid, float width, const Frame& f) {
  const float inner = width - (grid.padding.left + grid.padding.right) * f.unit;
  const bool tall = false;  // a grid's cells keep one size
  const int cols = grid_columns(grid, inner, f, tall);
  const int n = static_cast<int>(grid.children.size());
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
  const int rows = (n + cols - 1) / cols;
  const float cell = cell_of(grid, tall).y * f.unit;
  return rows * cell + std::max(0, rows - 1) * grid.spacing * f.unit +
         (grid.padding.top + grid.padding.bottom) * f.unit;
}

Pixels fit_aspect(const Pixels& p, float aspect) {
  const float w = p.max.x - p.min.x, h = p.max.y - p.min.y;
  if (aspect <= 0 || w <= 0 || h <= 0) return p;
  // The tighter side decides: a slot of 400 by 200 at aspect 1 becomes 200 by 200, with 100 free
  // at either side.
  const Vec2 size = w / h > aspect ? Vec2{h * aspect, h} : Vec2{w, w / aspect};
  const Vec2 mid = (p.min + p.max) * 0.5f;
  return {mid - size * 0.5f, mid + size * 0.5f};
}

bool walk(const UiBox& box, Pixels at, const Frame& f, const Visit& visit);

bool lay_grid(const UiBox& box, const Pixels& in, const Frame& f, const Visit& visit) {
  const bool tall = false;
  const Vec2 cell = cell_of(box, tall) * f.unit;
  const float sp = box.spacing * f.unit;
  const int n = static_cast<int>(box.children.size());
  const int cols = grid_columns(box, in.max.x - in.min.x, f, tall);
  const int rows = (n + cols - 1) / cols;
  const float block_w = std::min(n, cols) * (cell.x + sp) - sp;
  const float block_h = rows * (cell.y + sp) - sp;
  // The block is centred as a whole, so a last row that is not full starts at the same left edge
  // as the others.
  const float x0 = in.min.x + (in.max.x - in.min.x - block_w) * 0.5f;
  const float y0 = in.min.y + (in.max.y - in.min.y - block_h) * box.align;
  for (int i = 0; i < n; ++i) {
    const Vec2 min{x0 + (i % cols) * (cell.x + sp), y0 + (i / cols) * (cell.y + sp)};
    if (walk(box.children[i], {min, min + cell}, f, visit)) return true;
  }
  return false;
}

bool lay_pages(const UiBox& box, const Pixels& in, const Frame& f, const Visit& visit) {
  for (std::size_t i = 0; i < box.children.size(); ++i) {
    Pixels p = in;
    if (static_cast<int>(i) != box.page) {
      // Each waiting page moves by a different amount, so they do not overlap: with a screen 1280
      // wide and a box 600 wide, page 2 moves 1280 + 2 * 601 = 2482. They are still walked, so an
      // element on one can be looked up.
      const float away = f.screen.x + static_cast<float>(i) * (in.max.x - in.min.x + 1);
      p.min.x += away;
      p.max.x += away;
    }
    if (walk(box.children[i], p, f, visit)) return true;
  }
  return false;
}

// A row (horizontal) or a column.
bool lay_line(const UiBox& box, const Pixels& in, bool horizontal, bool reverse, const Frame& f,
              const Visit& visit) {
  const bool tall = is_tall(in);
  const int along = horizontal ? 0 : 1;
  auto axis = [](Vec2 v, int a) { return a == 0 ? v.x : v.y; };
  const float room = axis(in.max - in.min, along);
  const float across_room = axis(in.max - in.min, 1 - along);
  const float sp = box.spacing * f.unit;
  const std::size_t n = box.children.size();
  std::vector<float> extent(n, 0);
  float fixed = n > 0 ? sp * static_cast<float>(n - 1) : 0, grow = 0;
  // Sums the fixed extents and the weights before anything is placed. With 700 of room, gaps of 10
  // and children of 100, grow 1 and grow 3, fixed is 120 and the other 580 splits into 145 and
  // 435.
  for (std::size_t i = 0; i < n; ++i) {
    const UiBox& c = box.children[i];
    const Vec2 s = size_in(c, tall);
    if (axis(s, along) > 0) {
      extent[i] = axis(s, along) * f.unit;
    } else if (!horizontal && c.wide == UiBox::Flow::Grid && c.grow <= 0) {
      // The height of a grid without height or grow follows from its width, so that is found
      // first, by the same rule as `cross_size` below.
      const float w = s.x > 0 ? s.x * f.unit : across_room;
      extent[i] = grid_height(c, w, f);
    } else {
      grow += c.grow;
      continue;
    }
    fixed += extent[i];
  }
  const float left = std::max(0.0f, room - fixed);
  // Growing children use up the spare room, so `align` counts only when none grows. Children that
  // overfill the box start at its near edge and run past the far one.
  float pos = axis(in.min, along) + (grow > 0 ? 0 : left * box.align);
  for (std::size_t k = 0; k < n; ++k) {
    const std::size_t i = reverse ? n - 1 - k : k;
    const UiBox& c = box.children[i];
    const Vec2 s = size_in(c, tall);
    float e = extent[i];
    if (e == 0 && axis(s, along) <= 0 && grow > 0) e = left * c.grow / grow;
    const float cross_size = axis(s, 1 - along) > 0 ? axis(s, 1 - along) * f.unit : across_room;
    const float cross = axis(in.min, 1 - along) + (across_room - cross_size) * 0.5f;
    Pixels p = horizontal ? Pixels{{pos, cross}, {pos + e, cross + cross_size}}
                          : Pixels{{cross, pos}, {cross + cross_size, pos + e}};
    if (walk(c, p, f, visit)) return true;
    pos += e + sp;
  }
  return false;
}

bool walk(const UiBox& box, Pixels at, const Frame& f, const Visit& visit) {
  // Has to come first: the visitor and the choice of flow both work on the trimmed rectangle, not
  // on the parent's slot.
  at = fit_aspect(at, box.aspect);
  if (visit(box, at)) return true;
  if (box.children.empty()) return false;
  const Pixels in = inset(at, box.padding, f.unit);
  const bool tall = is_tall(at);
  switch (tall ? box.tall : box.wide) {
    case UiBox::Flow::Row:
      return lay_line(box, in, true, tall && box.reverse_tall, f, visit);
    case UiBox::Flow::Column:
      return lay_line(box, in, false, tall && box.reverse_tall, f, visit);
    case UiBox::Flow::Grid:
      return lay_grid(box, in, f, visit);
    case UiBox::Flow::Pages:
      return lay_pages(box, in, f, visit);
  }
  return false;
}

UiBox* find(UiBox& b, std::string_view name) {
  if (b.name == name) return &b;
  for (UiBox& c : b.children)
    if (UiBox* found = find(c, name)) return found;
  return nullptr;
}

bool find_place(const UiBox& root, const Pixels& area, Vec2 screen,
                const std::function<bool(const UiBox&)>& wanted, Pixels* out) {
  const Frame f{UiRect::unit(screen), screen};
  return walk(root, area, f, [&](const UiBox& b, const Pixels& p) {
    if (!wanted(b)) return false;
    *out = p;
    return true;
  });
}

}  // namespace

UiBox UiBox::of(const Entity& e, Vec2 size, float grow) {
  UiBox b;
  b.entity = &e;
  b.size = size;
  b.grow = grow;
  return b;
}

UiBox UiBox::space(Vec2 size, float grow) {
  UiBox b;
  b.size = size;
  b.grow = grow;
  return b;
}

// The pointer leads into the tree itself, so adding a sibling to the vector that holds the box can
// leave it dangling.
UiBox* UiLayout::box(std::string_view name) {
  return find(root, name);
}

bool UiLayout::place(const Entity& e, const UiRect::Pixels& area, Vec2 screen,
                     UiRect::Pixels* out) const {
  return find_place(
      root, area, screen, [&](const UiBox& b) { return b.entity == &e; }, out);
}

bool UiLayout::place_box(std::string_view name, const UiRect::Pixels& area, Vec2 screen,
                         UiRect::Pixels* out) const {
  return find_place(
      root, area, screen, [&](const UiBox& b) { return b.name == name; }, out);
}

}  // namespace engine
