/*
 * Puts together three guns from plain boxes and cylinders, each on a Model that its function adds
 * to the entity it is given. The functions share only the colours and leave the entity's own
 * transform alone: the menu's previews scale, turn and place it afterwards, by a middle measured
 * along Z.
 */
#include "content/main_menu/models.h"

#include <cmath>

#include "content/looks/palette.h"
#include "engine/core/entity.h"
#include "engine/look/model.h"

namespace content::main_menu {
namespace {
using namespace looks::palette;
constexpr engine::Color kGunmetal{0.16f, 0.17f, 0.19f, 1};
constexpr engine::Color kPolymer{0.1f, 0.1f, 0.11f, 1};
constexpr engine::Color kBrass{0.85f, 0.65f, 0.25f, 1};
// Light enough to stand out from the menu's dark backdrop.
constexpr engine::Color kRifleSteel{0.36f, 0.37f, 0.4f, 1};
constexpr engine::Color kTan{0.62f, 0.52f, 0.36f, 1};
}  // namespace

void gatling_model(engine::Entity& e) {
  auto& m = e.add<engine::Model>();
  m.box({0, 0.08f, 0.05f}, {0.2f, 0.2f, 0.34f}, kGunmetal);
  // A cylinder stands along Y until turned; 90 degrees about X lays it along the barrel. The name
  // lets the barrels and the front ring hang from this part.
  m.cylinder({0, 0.08f, 0.3f}, 0.18f, 0.06f, kSteel).turned({90, 0, 0}).named("drum");
  // Six barrels round the axis.
  for (int i = 0; i < 6; ++i) {
    // A sixth of a turn in radians: i = 3 gives about 3.14, straight across from i = 0.
    const float a = static_cast<float>(i) * 1.0472f;
    m.cylinder({0.05f * std::cos(a), 0.05f * std::sin(a), 0.42f}, 0.035f, 0.72f, kMetal)
        .turned({90, 0, 0})
        .child_of("drum");
  }
  m.cylinder({0, 0.08f, 0.78f}, 0.16f, 0.04f, kSteel).turned({90, 0, 0}).child_of("drum");
  m.box({0, -0.06f, -0.06f}, {0.05f, 0.14f, 0.06f}, kPolymer).turned({-12, 0, 0});
  m.box({0, 0.22f, 0.02f}, {0.04f, 0.08f, 0.24f}, kPolymer);
  m.box({0.13f, 0.02f, 0.05f}, {0.06f, 0.12f, 0.2f}, kBrass);
}

void m4_model(engine::Entity& e) {
  auto& m = e.add<engine::Model>();
  m.box({0, 0.06f, 0.12f}, {0.06f, 0.09f, 0.38f}, kRifleSteel);
  m.box({0, 0.06f, 0.42f}, {0.07f, 0.07f, 0.26f}, kTan);
  m.cylinder({0, 0.06f, 0.66f}, 0.025f, 0.3f, kMetal).turned({90, 0, 0});
  m.box({0, 0.13f, 0.12f}, {0.03f, 0.05f, 0.22f}, kRifleSteel);
  m.box({0, 0.17f, 0.12f}, {0.012f, 0.02f, 0.2f}, kSteel).glowing(0.3f);
  m.box({0, -0.06f, 0.18f}, {0.045f, 0.18f, 0.07f}, kTan).turned({10, 0, 0});
  m.box({0, -0.05f, 0.0f}, {0.045f, 0.12f, 0.05f}, kTan).turned({-14, 0, 0});
  // The stock ends at -0.2 - 0.14 = -0.34 and the barrel at 0.66 + 0.15 = 0.81; halfway is the
  // 0.235 the previews hold as this gun's middle, so moving either end means changing it there
  // too.
  m.box({0, 0.05f, -0.2f}, {0.05f, 0.09f, 0.28f}, kTan);
}

void ak47_model(engine::Entity& e) {
  auto& m = e.add<engine::Model>();
  m.box({0, 0.06f, 0.12f}, {0.06f, 0.08f, 0.36f}, kGunmetal);
  m.box({0, 0.05f, 0.4f}, {0.065f, 0.07f, 0.22f}, kWood);
  m.cylinder({0, 0.07f, 0.64f}, 0.022f, 0.34f, kMetal).turned({90, 0, 0});
  m.cylinder({0, 0.11f, 0.46f}, 0.025f, 0.26f, kMetal).turned({90, 0, 0});
  // The curved magazine, in two turned pieces hanging from the receiver's well.
  m.box({0, 0.01f, 0.2f}, {0.05f, 0.06f, 0.08f}, kGunmetal);
  // Each piece tips its foot forward, the lower one on from where the upper one ends.
  m.box({0, -0.04f, 0.21f}, {0.045f, 0.12f, 0.07f}, kRust).turned({-16, 0, 0});
  // The upper piece's foot comes to about y -0.098, z 0.227; this centre puts the top of the lower
  // piece, tilted twice as far, on the same point.
  m.box({0, -0.14f, 0.253f}, {0.045f, 0.1f, 0.07f}, kRust).turned({-32, 0, 0});
  m.box({0, -0.04f, 0.0f}, {0.045f, 0.12f, 0.05f}, kWood).turned({-14, 0, 0});
  m.box({0, 0.03f, -0.22f}, {0.05f, 0.1f, 0.3f}, kWood).turned({-6, 0, 0});
}

}  // namespace content::main_menu
