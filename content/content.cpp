#include "content/content.h"

#include "engine/core/engine.h"

namespace content {

void register_scenes(engine::SceneLoader& /*scenes*/) {}

void dump_game_state(engine::Engine& /*engine*/, nlohmann::json& /*out*/) {}

}  // namespace content
