#include "content/looks/weapon_framing.h"

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/entity.h"
#include "engine/look/drawn_offset.h"
#include "engine/look/model.h"
#include "engine/ui/ui_rect.h"

namespace content::looks {
namespace {

using engine::Vec2;
using engine::Vec3;
using Box = WeaponFraming::Box;

bool crosses(float a0, float a1, float b0, float b1) {
  return a0 < b1 && b0 < a1;
}

// The screen box of `corners` moved by `by`, through a lens of `half` extents.
Box box_of(const std::vector<Vec3>& corners, Vec3 by, Vec2 half, Vec2 screen) {
  Box b{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  for (Vec3 c : corners) {
    c = c + by;
    const float z = std::max(c.z, 1e-3f);
    const Vec2 p{(0.5f + 0.5f * c.x / z / half.x) * screen.x,
                 (0.5f - 0.5f * c.y / z / half.y) * screen.y};
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

// The move along one axis (0 x, 1 y) that puts the box's far edge on `edge`: the edge moves
// the same way as the weapon, so halving the range finds it.
float solve(const std::vector<Vec3>& corners, Vec3 by, int axis, float edge, Vec2 half,
            Vec2 screen) {
  float lo = -3, hi = 3;
  for (int i = 0; i < 40; ++i) {
    const float mid = (lo + hi) / 2;
    Vec3 m = by;
    (axis == 0 ? m.x : m.y) = mid;
    const Box b = box_of(corners, m, half, screen);
    // Screen y grows downwards while camera y grows upwards.
    const bool short_of = axis == 0 ? b.max.x < edge : b.max.y > edge;
    (short_of ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

}  // namespace

Box WeaponFraming::free_box(Vec2 screen) const {
  const float margin = kMargin * engine::UiRect::unit(screen);
  std::vector<Box> taken;
  for (const auto& e : hud)
    if (e)
      if (const auto* r = e->get<engine::UiRect>()) {
        const engine::UiRect::Pixels px = r->pixels(screen);
        taken.push_back({px.min - Vec2{margin, margin}, px.max + Vec2{margin, margin}});
      }
  const float left = screen.x * kAheadRight + margin;
  // The lowest free height over [x0, x1], from the middle of the screen down.
  auto free_under = [&](float x0, float x1) {
    Box b{{x0, screen.y * 0.5f}, {x1, screen.y - margin}};
    for (const Box& t : taken)
      if (crosses(x0, x1, t.min.x, t.max.x) && t.max.y > b.min.y)
        b.max.y = std::min(b.max.y, t.min.y);
    return b;
  };
  // Beside the tallest of the elements along the bottom right of the road ahead (the fire
  // button)...
  float beside = screen.x - margin, top = screen.y;
  for (const Box& t : taken)
    if (t.min.x > left && t.max.y > screen.y * 0.75f && t.min.y < top) {
      top = t.min.y;
      beside = t.min.x;
    }
  const Box near = free_under(left, beside);
  // ...or over the whole stack, if that leaves more room.
  const Box over = free_under(left, screen.x - margin);
  auto room = [](const Box& b) { return std::min(b.max.x - b.min.x, (b.max.y - b.min.y) * 1.2f); };
  return room(near) >= room(over) ? near : over;
}

void WeaponFraming::fit(Vec2 screen) {
  const engine::Camera* cam = engine::Camera::main(scene());
  if (!cam || screen.x <= 0 || screen.y <= 0) return;
  const Vec2 half = engine::Camera::half_extents(cam->fov_y_degrees, screen);
  const Box target = free_box(screen);
  Vec3 by;
  // Nearest first: the weapon as large as the free box lets it be, never larger than authored.
  for (float away = 0; away < 1.5f; away += 0.02f) {
    by = {0, 0, away};
    by.x = solve(corners_, by, 0, target.max.x, half, screen);
    by.y = solve(corners_, by, 1, target.max.y, half, screen);
    const Box b = box_of(corners_, by, half, screen);
    if (b.min.x >= target.min.x && b.min.y >= target.min.y) break;
  }
  offset->move = entity().local_rotation().conjugate() * by;
}

void WeaponFraming::update() {
  auto* model = get<engine::Model>();
  if (!offset || !model) return;
  if (corners_.empty()) {
    // At rest, as the weapon is first held; posed without time, so its fades stay as they are.
    std::vector<engine::PosedPart> parts;
    model->pose(0, 0, parts);
    const engine::Vec3 grip = entity().local_position();
    const engine::Quat turn = entity().local_rotation();
    for (const engine::PosedPart& p : parts)
      for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
          for (float z : {-0.5f, 0.5f})
            corners_.push_back(grip + turn * p.transform.transform_point({x, y, z}));
    if (corners_.empty()) return;
  }
  const Vec2 screen = engine().screen_size();
  if (screen == fitted_for_) return;
  fitted_for_ = screen;
  fit(screen);
}

}  // namespace content::looks
