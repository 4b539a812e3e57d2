/*
 * Writes the figures of the scene's first RunTally under "run", or nothing when there is no tally.
 * The player is looked up on the tally's own entity, and its state decides whether a cause of
 * death is reported.
 */
#include "content/dump/tally.h"

#include "engine/core/scene.h"
#include "engine/log/json_float.h"
#include "game/player/karakterozellikleri.h"
#include "game/player/run_tally.h"

namespace content {

void dump_tally(const engine::Scene& scene, nlohmann::json& out) {
  const auto tallies = scene.all<game::RunTally>();
  if (tallies.empty()) return;
  const game::RunTally& t = *tallies.front();
  const auto* player = t.entity().get<game::karakterözellikleri>();
  nlohmann::json kills = nlohmann::json::object();
  // Each number from 0 to kHitters - 1 serves both as the index into kills and, cast to Hitter, as
  // the source of the key, so the enum's values must stay in step with the array.
  for (int i = 0; i < game::kHitters; ++i)
    kills[game::hitter_name(static_cast<game::Hitter>(i))] = t.kills[i];
  // "none" unless the player lies dead at the end: a revived player has survived its death.
  const bool dead = player && player->öldümü;
  out["run"] = {
      {"seconds_alive", engine::json_float(t.seconds_alive)},
      {"score", t.score},
      {"dead", dead},
      {"cause", game::harm_name(dead ? t.cause : game::Harm::None)},
      {"deaths", t.deaths},
      {"revives", t.revives},
      {"kills", std::move(kills)},
      {"head_shots", t.head_shots},
      {"critical_hits", t.critical_hits},
      {"brain_juice", t.brain_juice},
      {"pickups",
       {{"armorpack", t.armorpack},
        {"handgunammopack", t.handgunammopack},
        {"shotgunammopack", t.shotgunammopack},
        {"shotgun", t.shotgun},
        {"uzi", t.uzi}}},
      {"doors", t.doors},
  };
}

}  // namespace content
