#pragma once
// The start menu's picture of the game: the road as a runner sees it from the start, with its
// barriers and houses under the run's sky. Scenery only: nothing of the game runs there.
namespace engine {
class Scene;
}

namespace content {

void add_start_menu_view(engine::Scene& scene);

}  // namespace content
