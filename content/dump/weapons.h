#pragma once
// The run's firearms in the state dump: each weapon's numbers, whether it would fire now, which
// one is in hand, which the player owns, the sounds heard so far and where the pick-ups lie.
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}  // namespace engine

namespace game {
class karakterözellikleri;
}  // namespace game

namespace content {

// Adds "tabancamk", "pompaliates", "uzicontroller" (the weapons under `player`), "in_hand",
// "pompalivarmi", "uzivarmi", "sounds" and "pickups" to `out`.
void dump_weapons(engine::Engine& engine, const game::karakterözellikleri& player,
                  nlohmann::json& out);

}  // namespace content
