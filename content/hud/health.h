#pragma once
// The player's health on the run's screen: the number with the maximum beside it and a bar
// under them at the top left, and the red vignette a hit shows round the screen's edges.
namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace content {

struct RunHud;

namespace hud {

// The edge bands of the vignette, outermost first: reference pixels deep each, and their alpha.
inline constexpr int kVignetteBands = 10;
inline constexpr float kVignetteBand = 14;
inline constexpr float kVignetteAlpha[kVignetteBands] = {0.5f,  0.4f, 0.32f, 0.25f,  0.19f,
                                                         0.14f, 0.1f, 0.06f, 0.035f, 0.015f};

// Adds the health block under `canvas` and notes it in `hud`.
void add_health(engine::Scene& scene, engine::Entity& canvas, RunHud& hud);
// The damage overlay `damagescreen`, hidden: bands along the four edges fading inwards, the
// middle clear, so the crosshair and the weapon stay readable through a hit.
engine::Entity& add_damage_vignette(engine::Scene& scene, engine::Entity& canvas);

}  // namespace hud
}  // namespace content
