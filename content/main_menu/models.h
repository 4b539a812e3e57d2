#pragma once
// The three preview-only weapons of the main menu, gripped at the entity's origin with the muzzle
// towards +Z, as the run's weapons are.
namespace engine {
class Entity;
}

namespace content::main_menu {

void gatling_model(engine::Entity& e);
void m4_model(engine::Entity& e);
void ak47_model(engine::Entity& e);

}  // namespace content::main_menu
