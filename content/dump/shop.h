#pragma once
// The main menu in the state dump: which preview is shown, whether the uzi's lock is up, the
// level each shop shows per statistic, and the wallet's labels.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace content {

// Adds "main_menu" to `out` while the main menu's shops are in the scene; otherwise nothing.
void dump_shop(engine::Engine& engine, nlohmann::json& out);

}  // namespace content
