#pragma once
// Layout by rule: a tree of boxes that places UI elements in rows, columns, grids or pages inside
// an element's rectangle, so a screen fits any shape without a rectangle placed by hand. A box
// flows one way while its rectangle is at least as wide as tall and may flow another way
// otherwise, so one tree lays out a phone held sideways and upright. Sizes are reference pixels,
// as UiRect's offsets; the layout is worked out from the screen's size whenever a rectangle is
// asked for, so a new window size lays the screen out anew.
//
// An element the tree names fills its box, whatever its own anchors and offsets; elements it does
// not name keep their anchors in the layout's whole rectangle (a veil over everything, say).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Entity;

// Reference pixels kept clear inside a box, per side.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
  static constexpr Insets all(float v) { return {v, v, v, v}; }
};

struct UiBox {
  enum class Flow {
    Row,     // children side by side, left to right
    Column,  // children one under the other, top to bottom
    Grid,    // children of equal size left to right, wrapping into as many lines as it takes
    Pages,   // every child fills the box; only `page` is on the screen, the others wait
             // beyond its right edge (still active, out of reach of a finger)
  };
  Flow wide = Flow::Row;     // while the box is at least as wide as tall
  Flow tall = Flow::Column;  // while it is taller than wide
  // In a column, the children from the bottom up (the first one lowest); in a row, right to left.
  bool reverse_tall = false;
  // Size in the parent: along the parent's flow it is fixed, or 0 to share what is left by
  // `grow`; across it, it is fixed (centred) or 0 to fill. `tall_size` replaces it while the
  // parent is taller than wide, when set (x or y not below 0).
  Vec2 size{0, 0};
  Vec2 tall_size{-1, -1};
  float grow = 1;
  float spacing = 16;
  Insets padding;
  // Where children that leave room along the flow sit: 0 at the start, 0.5 in the middle, 1 at
  // the end.
  float align = 0.5f;
  int page = 0;
  // With a width and height above 0: the box is the largest of this aspect (width over height)
  // that fits its slot, centred in it.
  float aspect = 0;
  std::string name;                // to find the box again (UiLayout::box)
  const Entity* entity = nullptr;  // the element this box places, if any
  std::vector<UiBox> children;

  // A box for `e` of `size`.
  static UiBox of(const Entity& e, Vec2 size = {0, 0}, float grow = 1);
  // An empty box that takes room (a gap, or room for something drawn in the world behind).
  static UiBox space(Vec2 size = {0, 0}, float grow = 1);
  UiBox& add(UiBox child) {
    children.push_back(std::move(child));
    return children.back();
  }
};

class UiLayout : public ComponentOf<UiLayout> {
 public:
  UiBox root;  // laid out in this entity's own rectangle

  // The box named `name` (to turn a page, say), or nullptr.
  UiBox* box(std::string_view name);
  // Where the layout puts element `e` inside `area` (this entity's rectangle) on a screen of
  // `screen` pixels; false if the tree does not name `e`.
  bool place(const Entity& e, const UiRect::Pixels& area, Vec2 screen, UiRect::Pixels* out) const;
  // Where box `name` lies, on the same terms.
  bool place_box(std::string_view name, const UiRect::Pixels& area, Vec2 screen,
                 UiRect::Pixels* out) const;
};

}  // namespace engine
