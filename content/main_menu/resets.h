#pragma once
// Play and the two resets of saved progress, each reset behind a dialog that asks first.
namespace engine {
class Entity;
class Scene;
}  // namespace engine

namespace game {
class anamenugelistirmebutonu;
}

namespace content::main_menu {

// Adds play ("playgame"), the buttons that ask ("kayitsilsor", "parasilsor") and the two dialogs,
// whose confirming buttons are "kayýtsil" and "parasil" and whose cancel buttons are "vazgec".
void add_play_and_resets(engine::Scene& scene, engine::Entity& canvas,
                         game::anamenugelistirmebutonu& shop);

}  // namespace content::main_menu
