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

// Adds both under `canvas` and notes them in `hud`.
void add_pause(engine::Scene& scene, engine::Entity& canvas, RunHud& hud);

}  // namespace hud
}  // namespace content
