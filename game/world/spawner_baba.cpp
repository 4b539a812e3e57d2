/*
 * Scatters copies of its templates over a rectangle once, on start. spawnet makes one roll and
 * starts a routine per copy; each routine picks a random point, tests it for free space, waits a
 * frame, then places its copy or gives up. The counts are therefore tries, not guaranteed copies.
 */
#include "game/world/spawner_baba.h"

#include "engine/core/entity.h"
#include "engine/physics/physics_world.h"
#include "engine/random/random.h"
#include "engine/store/settings_store.h"
#include "menu/shop/progress/progress_keys.h"

namespace game {

void SpawnerBaBa::on_start() {
  spawnet();
  // Loaded after the fill on purpose: this chunk used the chances it was copied with, the
  // stored ones only count for a later fill of this same spawner.
  shotgunluck = store().get_float(keys::kShotgunluck);
  uziluck = store().get_float(keys::kUluck);
}

void SpawnerBaBa::spawnet() {
  // One roll serves all four chances, so the pick-ups are linked: a roll of 10 against chances of
  // 20 and 15 passes both.
  randvalue = random().range(0.0f, 100.0f);
  launch(zombie, 55, 0.0f, 35.0f);
  launch(obj, 10, 4.9f, 50.0f);
  launch(engel, 3, 7.58f, 150.0f);
  launch(engel1, 6, 4.37f, 30.0f);
  launch(engel3, 6, 0.0f, 30.0f);
  if (randvalue < canluck) launch(can, 1, 0.0f, 50.0f);
  if (randvalue < ammoluck) launch(ammo, 1, 0.0f, 50.0f);
  if (randvalue < shotgunluck) launch(shotgun, 1, 4.37f, 50.0f);
  launch(kapiliduvar, 1, 6.1f, 80.0f);
  if (store().get_int(keys::kUzikilit) == 1 && randvalue < uziluck) {
    launch(uziloot, 1, 4.38f, 50.0f);
    log("uzispawnlandı");
  }
  launch(engel4, 7, 4.23f, 80.0f);
}

void SpawnerBaBa::launch(const engine::Ref<engine::Entity>& objectToSpawn, int copies, float amount,
                         float alan) {
  for (int i = 0; i < copies; ++i) start_routine(HaydiRastgele(objectToSpawn, amount, alan));
}

// The Ref is taken by value so the routine holds its own across the wait; a reference could
// dangle.
engine::Routine SpawnerBaBa::HaydiRastgele(engine::Ref<engine::Entity> objectToSpawn, float amount,
                                           float alan) {
  bool spaceAvailable = false;
  const float x = random().range(minx->position().x, maxx->position().x);
  const float z = random().range(miny->position().z, maxy->position().z);
  const engine::Vec3 haydiRastgele{x, amount, z};
  // `alan` is the radius that must be empty on `mask`, 35 for a zombie; a blocked point is not
  // retried.
  spaceAvailable = engine::physics(*this).overlap_sphere(haydiRastgele, alan, mask).empty();
  co_await engine::next_frame();

  log(spaceAvailable ? "Müsait" : "Dolu");
  if (spaceAvailable) instantiate(*objectToSpawn, haydiRastgele);
}

}  // namespace game
