#pragma once
// The run's pause: a button at the top (a phone has no Escape key) that asks the window for the
// pause Escape gives, and the screen shown while paused, in the game's words.
namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace content {

struct RunHud;

namespace hud {

// Adds the button under `canvas` and the pause screen as a root drawn above everything, a
// rewarded advertisement's stand-in included, and notes them in `hud`.
void add_pause(engine::Scene& scene, engine::Entity& canvas, RunHud& hud);
// The pause screen alone, for the menus: shown by the window while paused, hidden otherwise.
engine::Entity& add_pause_screen(engine::Scene& scene, engine::Entity& canvas);

}  // namespace hud
}  // namespace content
