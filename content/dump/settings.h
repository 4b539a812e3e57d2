#pragma once
// The player's settings in the state dump: what is in effect, as the panel shows it.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace content {

// Adds "settings" to `out` when the engine has the player's settings.
void dump_settings(const engine::Engine& engine, nlohmann::json& out);

}  // namespace content
