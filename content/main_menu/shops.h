#pragma once
// The main menu's shop entity (the wallet and the three shops) with the three shop panels, the
// uzi's under its lock; the menu's layout places the panels.
namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class anamenugelistirmebutonu;
}

namespace content::main_menu {

// Builds the shop entity "anamenu" and the panels under `canvas`; the shops' write targets are
// inactive entities of the scene, and the pick-up chances go to the chunk template's spawner,
// which every later run copies.
game::anamenugelistirmebutonu& add_shops(engine::Scene& scene, engine::Entity& canvas);

}  // namespace content::main_menu
