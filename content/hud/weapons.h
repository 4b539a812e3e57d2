#pragma once
// The weapons' part of the run's screen: a crosshair, an ammunition display and a fire and a
// reload button for each weapon, the switch buttons and the shotgun's hit marker. The thumb
// buttons sit in the bottom right corner; the left half of the screen is the steering thumb's.
// The handgun is in hand at the start: its parts are active, the others' inactive.
namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace content {

struct RunHud;

namespace hud {

void add_weapon_hud(engine::Scene& scene, engine::Entity& canvas, RunHud& out);

}  // namespace hud
}  // namespace content
