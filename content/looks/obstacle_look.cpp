// What blocks the road: wrecks and barricades to jump, and debris.
#include "content/looks/axe_framing.h"
#include "content/looks/looks.h"
#include "content/looks/palette.h"
#include "engine/core/entity.h"
#include "engine/look/model.h"

namespace content::looks {

namespace {
using engine::Vec3;
using namespace palette;

// A glowing strip lying on a top surface says "jump this" from far away:
// `center` is its middle on that surface, `width` across the road, `depth` along it.
void jump_strip(engine::Model& m, Vec3 center, float width, float depth) {
  // Half of the 0.1 thickness is added to Y, so the underside rests on the surface at `center.y`.
  m.box({center.x, center.y + 0.05f, center.z}, {width, 0.1f, depth}, kHazard).glowing(0.6f);
}

// Four wheels under a body of `size` centred at `c`, axles along X.
void wheels(engine::Model& m, Vec3 c, Vec3 size, float diameter) {
  // The half diameters cancel out, so tyres of any diameter end 0.05 below the bottom of the
  // `size` box.
  const float y = c.y - size.y / 2 + diameter / 2 - 0.05f;
  // A wheel's centre is 0.1 inside the body's side and half its width is 0.175, so it sticks out
  // by 0.075.
  for (float sx : {-1.0f, 1.0f})
    for (float sz : {-0.32f, 0.32f})
      m.cylinder({c.x + sx * (size.x / 2 - 0.1f), y, c.z + sz * size.z}, diameter, 0.35f, kRubber)
          .turned({0, 0, 90});
}

void bus(engine::Model& m, Vec3 c, Vec3 s) {
  const float wheel = 1.1f;
  // Raising the body by 0.33 and cutting 0.66 off its height keeps its top at `c.y + s.y / 2`, the
  // top of the given box, and leaves 0.66 below it for the wheels. `s.y` must therefore exceed
  // 0.66.
  Vec3 body{c.x, c.y + wheel * 0.3f, c.z};
  Vec3 body_size{s.x, s.y - wheel * 0.6f, s.z};
  m.box(body, body_size, kRust);
  // The band is 0.04 wider than the body, so the glass stands 0.02 proud on both sides; faces in
  // the same plane would flicker.
  m.box({c.x, body.y + body_size.y * 0.18f, c.z}, {s.x + 0.04f, body_size.y * 0.32f, s.z * 0.86f},
        kGlass);
  m.box({c.x, body.y + body_size.y * 0.18f, c.z + s.z / 2},
        {s.x * 0.86f, body_size.y * 0.36f, 0.06f}, kGlass);
  m.box({c.x + 0.6f, body.y + body_size.y / 2 + 0.02f, c.z - 1.5f}, {2.2f, 0.05f, 4.5f}, kSoot);
  m.box({c.x - s.x / 2 - 0.02f, body.y - 0.3f, c.z + 2}, {0.05f, 1.2f, 3}, kSoot);
  wheels(m, c, s, wheel);
  // The 0.2 is half the strip's depth, which puts its front edge flush with the body's +Z end, the
  // end towards the player.
  jump_strip(m, {c.x, body.y + body_size.y / 2, c.z + s.z / 2 - 0.2f}, s.x, 0.4f);
}

void jersey_barrier(engine::Model& m, Vec3 c, Vec3 s) {
  // The foot spans -0.5 to -0.1 of the height and the narrower upper part -0.1 to 0.5, so they
  // meet without a gap. Change the offsets and heights together.
  m.box({c.x, c.y - s.y * 0.3f, c.z}, {s.x, s.y * 0.4f, s.z}, kConcrete);
  m.box({c.x, c.y + s.y * 0.2f, c.z}, {s.x, s.y * 0.6f, s.z * 0.55f}, kConcrete);
  // Red and white blocks on the face the player sees.
  const int stripes = 6;
  for (int i = 0; i < stripes; ++i) {
    // The half step gives block centres: with `s.x` 6 they run from -2.5 to 2.5 in steps of 1,
    // filling the width edge to edge.
    float x = c.x - s.x / 2 + (static_cast<float>(i) + 0.5f) * s.x / stripes;
    engine::Color col =
        i % 2 ? engine::Color{0.9f, 0.9f, 0.9f, 1} : engine::Color{0.8f, 0.1f, 0.08f, 1};
    m.box({x, c.y + s.y * 0.25f, c.z + s.z * 0.28f}, {s.x / stripes, s.y * 0.3f, 0.04f}, col)
        .glowing(0.15f);
  }
  // Along the narrow top, not past its edge.
  jump_strip(m, {c.x, c.y + s.y / 2, c.z + s.z * 0.275f - 0.2f}, s.x, 0.4f);
}

void sandbags(engine::Model& m, Vec3 c, Vec3 s) {
  const int rows = 3;
  const float h = s.y / rows;
  for (int r = 0; r < rows; ++r) {
    // The rows hold 4, 3 and 2 bags from the bottom up. Centring each row shifts it half a bag
    // against the one below, so bags sit over the joints.
    const int bags = 4 - r;
    const float w = s.x / 4;
    for (int b = 0; b < bags; ++b) {
      float x = c.x + (static_cast<float>(b) - static_cast<float>(bags - 1) / 2) * w;
      float y = c.y - s.y / 2 + (static_cast<float>(r) + 0.5f) * h;
      engine::Color tone = (r + b) % 2 ? kSand : engine::Color{0.55f, 0.49f, 0.32f, 1};
      // The factors 1.1 and 1.05 make neighbouring bags overlap, which hides gaps. The turn about
      // Z lays the capsule along X and leaves its Z axis alone, so overwriting `size.z` sets only
      // the depth.
      m.capsule({x, y, c.z}, h * 1.1f, w * 1.05f, tone).turned({0, 0, 90}).size.z = s.z * 0.9f;
    }
  }
  // Across the ridge of the top row's two bags, where they are highest.
  jump_strip(m, {c.x, c.y + s.y / 2 - h / 2 + h * 0.55f, c.z}, s.x * 0.4f, 0.4f);
}

void car(engine::Model& m, Vec3 c, Vec3 s, engine::Color paint) {
  const float wheel = 0.7f;
  Vec3 lower{c.x, c.y - s.y * 0.18f, c.z};
  m.box(lower, {s.x, s.y * 0.45f, s.z}, paint);
  m.box({c.x, c.y + s.y * 0.25f, c.z - s.z * 0.08f}, {s.x * 0.86f, s.y * 0.42f, s.z * 0.5f}, paint);
  // Wider than the cabin by 0.02 of `s.x` but shorter in Z and lower, so the glass shows only at
  // the sides and stays buried in the paint at the front, back and roof.
  m.box({c.x, c.y + s.y * 0.25f, c.z - s.z * 0.08f}, {s.x * 0.88f, s.y * 0.3f, s.z * 0.44f},
        kGlass);
  // Headlights towards the player, still on.
  for (float side : {-1.0f, 1.0f})
    m.box({c.x + side * s.x * 0.33f, lower.y + 0.05f, c.z + s.z / 2}, {0.4f, 0.18f, 0.05f}, kLamp)
        .glowing(1);
  m.box({c.x, c.y + s.y * 0.47f, c.z - s.z * 0.08f}, {s.x * 0.6f, 0.04f, s.z * 0.3f}, kSoot);
  wheels(m, {c.x, c.y - s.y * 0.1f, c.z}, s, wheel);
  // Along the front edge of the roof.
  const float roof = c.y + s.y * 0.46f, roof_front = c.z - s.z * 0.08f + s.z * 0.25f;
  jump_strip(m, {c.x, roof, roof_front - 0.2f}, s.x * 0.86f, 0.4f);
}

}  // namespace

// Adds one model to `root` and fills it with the shape that `kind` names, fitted to the box given
// by `center` and `size`. `color` matters only to the car and the plain box; the other shapes
// bring their own colours.
void obstacle(engine::Entity& root, std::string_view kind, Vec3 center, Vec3 size,
              engine::Color color) {
  auto& m = root.add<engine::Model>();
  if (kind == "engel")
    bus(m, center, size);
  else if (kind == "engel1")
    jersey_barrier(m, center, size);
  else if (kind == "engel3")
    sandbags(m, center, size);
  else if (kind == "engel4")
    car(m, center, size, color);
  else {
    // A kind that matches no name still gets a visible box of the full size, with the strip along
    // its front edge.
    m.box(center, size, color);
    jump_strip(m, {center.x, center.y + size.y / 2, center.z + size.z / 2 - 0.2f}, size.x, 0.4f);
  }
}

void debris(engine::Entity& root, float ground) {
  auto& m = root.add<engine::Model>();
  m.shade_variation = 0.2f;
  m.box({-0.5f, ground + 0.3f, 0.2f}, {1.2f, 0.6f, 1.0f}, kConcreteDark).turned({0, 12, 6});
  m.box({0.6f, ground + 0.25f, -0.4f}, {0.9f, 0.5f, 0.9f}, kConcrete).turned({0, 30, 0});
  // Its underside is about 0.45 above the ground before the tilt, so it lies across the two larger
  // blocks, whose tops are near 0.6 and 0.5.
  m.box({0.1f, ground + 0.62f, -0.1f}, {0.7f, 0.35f, 0.6f}, kConcreteDark).turned({10, 50, 0});
  m.cylinder({0.3f, ground + 0.2f, 0.7f}, 0.8f, 0.3f, kRubber).turned({0, 0, 70});
  m.box({-0.2f, ground + 0.5f, -0.6f}, {1.8f, 0.1f, 0.22f}, kWood).turned({0, 35, 14});
}

void axe(engine::Entity& axe) {
  // Drawn a little in from where the hand holds it, and further in on a narrower screen (see
  // AxeFraming), so that an upright one still shows its head whole.
  constexpr Vec3 kIn{0.05f, 0.02f, 0};
  auto& m = axe.add<engine::Model>();
  m.cylinder(kIn + Vec3{0, 0.1f, 0}, 0.06f, 0.75f, kWood)
      .named("sap")
      .pivot_at(kIn + Vec3{0, -0.25f, 0});
  m.box(kIn + Vec3{0, -0.16f, 0}, {0.075f, 0.16f, 0.075f}, kRubber).child_of("sap");
  // The head, seen side on: the eye round the haft, a short poll behind it and a wedge that
  // flares out to a long bright edge towards the road's middle.
  m.box(kIn + Vec3{0.0f, 0.4f, 0}, {0.1f, 0.14f, 0.08f}, kMetal).child_of("sap");
  m.box(kIn + Vec3{-0.075f, 0.4f, 0}, {0.06f, 0.1f, 0.07f}, kMetal).child_of("sap");
  m.box(kIn + Vec3{0.1f, 0.4f, 0}, {0.1f, 0.17f, 0.055f}, kMetal).child_of("sap");
  m.box(kIn + Vec3{0.18f, 0.4f, 0}, {0.07f, 0.25f, 0.045f}, kMetal).child_of("sap");
  m.box(kIn + Vec3{0.235f, 0.4f, 0}, {0.045f, 0.32f, 0.035f}, kSteel)
      .child_of("sap")
      .glowing(0.35f);
  m.hold("sap", {70, 0, 0}).in_state("vurus").fading(0.08f);
  m.hold("", {}, {AxeFraming::kShift, 0, 0}).scaled_by(AxeFraming::kNarrow, 1).fading(0);
  axe.add<AxeFraming>();
}

}  // namespace content::looks
