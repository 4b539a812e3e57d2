#pragma once
// The run's figures in the state dump, for the balance simulator: kills by weapon, head shots,
// brain juice, pick-ups, doors, what ended the run and how long it lasted.
#include <nlohmann/json.hpp>

namespace engine {
class Scene;
}

namespace content {

// In the run, adds "run" to `out` from the player's tally (see game/player/run_tally.h).
void dump_tally(const engine::Scene& scene, nlohmann::json& out);

}  // namespace content
