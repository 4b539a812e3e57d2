#pragma once
// The run (scene 2): the road's first two chunks, the player with its camera, the trailing
// cleaner and the screen.
namespace engine {
class Scene;
}

namespace content {

// The Z of the two chunks the run starts with; the player streams the rest.
constexpr float kFirstChunkZ = -160;
constexpr float kSecondChunkZ = -1137.3f;

// Builds the run into `scene` (fresh from a scene load).
void build_run_scene(engine::Scene& scene);

}  // namespace content
