#pragma once
// The JSON state a run leaves behind (--dump): where the game stands, for tests and simulations.
#include <filesystem>
#include <functional>
#include <iosfwd>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class SettingsStore;
}  // namespace engine

namespace app {

// Fills the "game" section with the game's own state.
using GameDumper = std::function<void(engine::Engine&, nlohmann::json&)>;

// The scene index, game time, frames run, every label's text by entity name (by path where
// names repeat), the number of entities for each non-empty tag, every store key with its type
// and value, every button by path (active, interactable, colour), and `game` from `dump_game`.
nlohmann::json dump_state(engine::Engine& engine, const GameDumper& dump_game);

// Every key of `store` with its type and value, as the game left it.
nlohmann::json store_state(const engine::SettingsStore& store);

class OutputFile;

// Writes `state` to `file` and puts it in place; returns false after one line on `err` if it
// cannot be written (an old dump is then left as it was).
bool write_dump(OutputFile& file, const nlohmann::json& state, std::ostream& err);

}  // namespace app
