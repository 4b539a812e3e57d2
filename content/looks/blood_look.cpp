// The blood a shot leaves where it struck: a bright spurt thrown back towards the shooter, so a
// hit reads at a glance even far down a foggy road.
#include "content/looks/looks.h"
#include "content/looks/palette.h"
#include "engine/core/entity.h"
#include "engine/look/model.h"

namespace content::looks {

namespace {
using engine::Vec3;
using namespace palette;

constexpr engine::Color kBright{0.95f, 0.06f, 0.04f, 1};

// Where each drop flies to (times the size), all ahead of the struck surface (+Z).
constexpr Vec3 kDrops[] = {{0.7f, 0.5f, 0.6f},   {-0.6f, 0.6f, 0.5f}, {0.2f, -0.7f, 0.7f},
                           {-0.3f, -0.4f, 0.9f}, {0.8f, -0.1f, 0.3f}, {-0.8f, 0.1f, 0.4f},
                           {0.1f, 0.9f, 0.4f},   {0.0f, 0.1f, 1.1f}};

}  // namespace

void blood(engine::Entity& effect, float size, const std::string& spread_state) {
  auto& m = effect.add<engine::Model>();
  m.sphere({}, size * 0.7f, kBright).glowing(0.6f).named("core");
  m.cone({0, 0, size * 0.35f}, size * 0.6f, size * 0.7f, kBlood).turned({90, 0, 0}).glowing(0.4f);
  for (std::size_t i = 0; i < std::size(kDrops); ++i) {
    const std::string name = "damla" + std::to_string(i);
    m.sphere({}, size * (i % 2 ? 0.18f : 0.26f), i % 3 ? kBlood : kBright)
        .glowing(0.5f)
        .named(name);
    m.hold(name, {}, kDrops[i] * size).in_state(spread_state).fading(0.3f);
  }
  // The core swells a little as the drops leave it.
  m.hold("core", {}, {0, 0, size * 0.15f}).in_state(spread_state).fading(0.2f);
}

}  // namespace content::looks
