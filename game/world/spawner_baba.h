#pragma once
// The map chunk's random placement spawner: on start it fills the chunk once with zombies,
// obstacles, a wall with a door and chance-gated loot, each item at a random point of the
// chunk's rectangle that an overlap query found free one frame earlier.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"
#include "game/tuning/tuning.h"

namespace game {

class SpawnerBaBa : public engine::ComponentOf<SpawnerBaBa> {
 public:
  engine::Ref<engine::Entity> obj;
  engine::Ref<engine::Entity> zombie;
  engine::Ref<engine::Entity> engel;
  engine::Ref<engine::Entity> engel1;
  engine::Ref<engine::Entity> engel3;
  engine::Ref<engine::Entity> engel4;
  engine::Ref<engine::Entity> can;
  engine::Ref<engine::Entity> ammo;
  engine::Ref<engine::Entity> shotgun;
  engine::Ref<engine::Entity> kapiliduvar;
  engine::Ref<engine::Entity> uziloot;
  // Markers: world X of minx/maxx and world Z of miny/maxy bound the placement rectangle.
  engine::Ref<engine::Entity> minx;
  engine::Ref<engine::Entity> maxx;
  engine::Ref<engine::Entity> miny;
  engine::Ref<engine::Entity> maxy;
  float randvalue = 0;
  float uziluck = 40;
  float shotgunluck = 40;
  float canluck = tuning::get("spawner.canluck");
  float ammoluck = tuning::get("spawner.ammoluck");
  // Layers whose colliders make a drawn place count as occupied.
  engine::LayerMask mask = 0;

  void on_start() override;

  // Draws the one chance value of this fill and launches every placement routine.
  void spawnet();

  // One item: draws its point and asks whether it is free now, then places the copy one frame
  // later if it was. `amount` is the absolute world Y of the point, `alan` the query radius.
  engine::Routine HaydiRastgele(engine::Ref<engine::Entity> objectToSpawn, float amount,
                                float alan);

 private:
  void launch(const engine::Ref<engine::Entity>& objectToSpawn, int copies, float amount,
              float alan);
};

}  // namespace game
