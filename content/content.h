#pragma once
// The game's authored content: the scenes by index and the game's part of the state dump.
#include <span>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Engine;
class SceneLoader;
struct KeyKind;
}  // namespace engine

namespace content {

// Registers the builder of every scene the game has (0 start menu, 1 main menu, 2 run).
void register_scenes(engine::SceneLoader& scenes);

// Fills `out` with the game's own state for the JSON dump (player, score, road, counts).
void dump_game_state(engine::Engine& engine, nlohmann::json& out);

// The kind of every key the game keeps in the store: the progress keys and the settings.
std::span<const engine::KeyKind> store_kinds();

}  // namespace content
