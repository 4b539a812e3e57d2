#pragma once
// The death screen's buttons: restart and main menu with their controller, and the revive with
// the ad status label.
namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace content {

struct RunHud;

// Adds them under the death screen `screen` and notes them in `hud`.
void add_death_buttons(engine::Scene& scene, engine::Entity& screen, RunHud& hud);

}  // namespace content
