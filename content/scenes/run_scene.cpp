/*
 * Assembles the run in dependency order: the chunk template comes before its two copies, the HUD
 * before the player that is wired to it, and the cleaner last because it takes the player.
 */
#include "content/scenes/run_scene.h"

#include "content/hud/hud.h"
#include "content/layers.h"
#include "content/looks/looks.h"
#include "content/scenes/player_builder.h"
#include "content/templates/templates.h"
#include "engine/core/engine.h"

namespace content {

void build_run_scene(engine::Scene& scene) {
  setup_layers(scene);
  looks::run_environment(scene);
  engine::Entity& chunk = chunk_template(scene.engine());
  for (float z : {kFirstChunkZ, kSecondChunkZ})
    scene.instantiate(chunk, {road::kChunkX, road::kChunkY, z});
  const RunHud hud = add_run_hud(scene);
  engine::Entity& player = add_player(scene, hud, chunk);
  add_cleaner(scene, player);
}

}  // namespace content
