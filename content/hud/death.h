#pragma once
// The death screen's buttons: restart and main menu with their controller, and the revive with
// the ad status label; the record line; and the screen's layout. Held sideways the buttons stand
// in a column at the left, where the main menu has no purchases and far from the fire button;
// upright they are a row under the score, below the main menu's shop and above the thumb
// buttons.
namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace content {

struct RunHud;

// Adds them under the death screen `screen`, which holds the title ("olumbaslik") and the score
// ("skorbaslik", "scorew") already, and notes them in `hud`.
void add_death_buttons(engine::Scene& scene, engine::Entity& screen, RunHud& hud);

}  // namespace content
