#pragma once
// The small pieces the run's screen is made of: boxes anchored to the screen in reference pixels,
// labels, flat images and the semi-transparent thumb buttons, in the HUD's colours.
#include <string>

#include "engine/math/vec.h"

namespace engine {
class Button;
class Entity;
class Label;
class Scene;
}  // namespace engine

namespace content::hud {

inline constexpr engine::Color kText{1, 1, 1, 1};
inline constexpr engine::Color kCaption{0.8f, 0.8f, 0.75f, 0.9f};
inline constexpr engine::Color kJuice{0.95f, 0.55f, 0.75f, 1};
// Behind the numbers at the bottom, so they stay readable over a bright sky.
inline constexpr engine::Color kBacking{0, 0, 0, 0.3f};

// Anchors as fractions of the parent's box, offsets in reference pixels (720 high).
struct Box {
  engine::Vec2 anchor_min, anchor_max, offset_min, offset_max;
};
inline constexpr Box kFullScreen{{0, 0}, {1, 1}, {0, 0}, {0, 0}};

// A box of `min` to `max` reference pixels from one point of the parent's box, `at`.
constexpr Box from(engine::Vec2 at, engine::Vec2 min, engine::Vec2 max) {
  return {at, at, min, max};
}
inline constexpr engine::Vec2 kTopLeft{0, 0}, kTopRight{1, 0}, kCentre{0.5f, 0.5f},
    kBottomRight{1, 1};

engine::Entity& place(engine::Entity& e, const Box& at);
engine::Entity& element(engine::Scene& scene, engine::Entity& parent, std::string name,
                        const Box& at);
engine::Label& label(engine::Scene& scene, engine::Entity& parent, std::string name, const Box& at,
                     std::string text, float size, engine::Color color = kText);
// A flat rectangle with no name of its own ("parça"): crosshair bars, marker dots.
engine::Entity& piece(engine::Scene& scene, engine::Entity& parent, const Box& at,
                      engine::Color color);
// A thumb button tinted `fill`, with its caption on it; left unbound.
engine::Button& button(engine::Scene& scene, engine::Entity& parent, std::string name,
                       const Box& at, std::string caption, float caption_size, engine::Color fill);

}  // namespace content::hud
