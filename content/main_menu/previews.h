#pragma once
// The weapon previews of the main menu: a camera on the six models in the middle of the screen,
// the turntable that holds them, and the buttons that choose one.
namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class anamenugelistirmebutonu;
}

namespace content::main_menu {

// Adds the camera, the light, the turntable with the six previews (the handgun shown) and the
// select buttons under `canvas`, and hands the previews to `shop`.
void add_previews(engine::Scene& scene, engine::Entity& canvas,
                  game::anamenugelistirmebutonu& shop);

}  // namespace content::main_menu
