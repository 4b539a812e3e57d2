#pragma once
// The program `zombierun`: checks the whole command line, then builds the engine and runs the
// game in a window or headless. Kept apart from main() so tests can run it with scenes of their
// own.
#include <functional>
#include <iosfwd>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/store/settings_store.h"

#include "app/options.h"
#include "app/state_dump.h"

namespace engine {
class Engine;
class SceneLoader;
}  // namespace engine

namespace app {

// What the game brings: its scenes by index, its part of the dump and the kinds of the keys it
// keeps in the store; and what it keeps for the whole run beside the scenes (the player's
// settings), made once the engine and its front end exist, before the first scene, from the
// engine, the error stream and the system's locales, and dropped before the engine.
struct Game {
  std::function<void(engine::SceneLoader&)> register_scenes;
  GameDumper dump_game;
  std::span<const engine::KeyKind> store_kinds = {};
  // The game's tuning: sets the values a --tuning file names (all, or none and one line saying
  // why), what is set now (for the dump), and back to the defaults once the run is over.
  std::function<std::string(const nlohmann::json&)> tune = {};
  std::function<nlohmann::json()> tuned = {};
  std::function<void()> untune = {};
  std::function<std::shared_ptr<void>(engine::Engine&, std::ostream&,
                                      const std::vector<std::string>&)>
      start = {};
};

// Parses `argv` and runs; returns the exit code. Every bad input (flag, scene index, script,
// or a log, dump or frame-times path) is one line on `err` and exit code 2 before the store is
// opened or any file is written.
int run_zombierun(int argc, const char* const* argv, const Game& game, std::ostream& out,
                  std::ostream& err);

// The same with the flags already parsed.
int run_zombierun(const Options& options, const Game& game, std::ostream& err);

}  // namespace app
