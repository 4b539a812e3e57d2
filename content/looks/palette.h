/*
 * Holds the shared colours as compile-time constants, red, green, blue and alpha from 0 to 1,
 * which the look builders and the menu's gun models pull in with a using directive. Changing a
 * value recolours every part that names it, across files. They are opaque, so a translucent part
 * has to set alpha on its own copy.
 */
#pragma once
// The run's colours: muted city greys and browns, so zombies, pick-ups and doors stand out.
#include "engine/math/vec.h"

namespace content::looks::palette {

constexpr engine::Color kAsphalt{0.17f, 0.17f, 0.19f, 1};
constexpr engine::Color kLine{0.92f, 0.92f, 0.86f, 1};
constexpr engine::Color kEdgeLine{1.0f, 0.8f, 0.1f, 1};
constexpr engine::Color kConcrete{0.56f, 0.56f, 0.53f, 1};
constexpr engine::Color kConcreteDark{0.36f, 0.36f, 0.35f, 1};
// Colours both the strips that say "jump this" and the bright band on the road barriers, so a
// change touches both.
constexpr engine::Color kHazard{1.0f, 0.78f, 0.1f, 1};
constexpr engine::Color kHazardDark{0.12f, 0.12f, 0.12f, 1};
constexpr engine::Color kMetal{0.3f, 0.32f, 0.35f, 1};
constexpr engine::Color kLamp{1.0f, 0.88f, 0.6f, 1};
constexpr engine::Color kGlass{0.12f, 0.15f, 0.2f, 1};
constexpr engine::Color kWindowLit{1.0f, 0.8f, 0.45f, 1};
constexpr engine::Color kRubber{0.08f, 0.08f, 0.08f, 1};
constexpr engine::Color kRust{0.6f, 0.3f, 0.14f, 1};
constexpr engine::Color kSoot{0.1f, 0.09f, 0.08f, 1};
constexpr engine::Color kBrick{0.55f, 0.23f, 0.17f, 1};
constexpr engine::Color kBrickDark{0.38f, 0.15f, 0.11f, 1};
constexpr engine::Color kDoor{0.25f, 0.85f, 0.35f, 1};
constexpr engine::Color kSand{0.62f, 0.55f, 0.36f, 1};
constexpr engine::Color kWood{0.45f, 0.3f, 0.16f, 1};
constexpr engine::Color kSteel{0.72f, 0.72f, 0.76f, 1};

constexpr engine::Color kSkin{0.5f, 0.62f, 0.4f, 1};
constexpr engine::Color kSkinDark{0.36f, 0.45f, 0.3f, 1};
constexpr engine::Color kShirt{0.32f, 0.26f, 0.38f, 1};
constexpr engine::Color kPants{0.22f, 0.24f, 0.3f, 1};
// Also the colour of the zombie's feet.
constexpr engine::Color kHair{0.12f, 0.1f, 0.08f, 1};
constexpr engine::Color kEyes{1.0f, 0.15f, 0.05f, 1};
constexpr engine::Color kBlood{0.65f, 0.03f, 0.03f, 1};
constexpr engine::Color kStain{0.36f, 0.05f, 0.06f, 1};

}  // namespace content::looks::palette
