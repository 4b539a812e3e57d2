#pragma once
// The two menu scenes: the start menu (0) and the main menu with the upgrade shop (1).
namespace engine {
class Scene;
}

namespace content {

// Scene 0: the title, play (to the main menu) and quit.
void build_start_menu_scene(engine::Scene& scene);
// Scene 1: the wallet, the three weapon shops, the uzi lock, the weapon previews, play and the
// resets.
void build_main_menu_scene(engine::Scene& scene);

}  // namespace content
