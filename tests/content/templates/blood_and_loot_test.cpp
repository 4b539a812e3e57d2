// The blood a hit leaves, which spurts, is gone from view half a second later and removes
// itself, and the loot the chunk's spawner places: handgun ammunition, never shotgun shells.
#include <gtest/gtest.h>

#include <string>

#include "content/templates/templates.h"
#include "engine/anim/anim_controller.h"
#include "engine/anim/anim_system.h"
#include "engine/core/scene.h"
#include "engine/look/model.h"
#include "game/world/spawner_baba.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

// Counts the entity itself and everything below it, so a pack nested deep in a template is found
// too; a lone entity with the tag gives 1.
int tagged(const engine::Entity& e, const std::string& tag) {
  int n = e.tag == tag;
  for (const engine::Entity* c : e.children()) n += tagged(*c, tag);
  return n;
}

TEST(Blood, SpurtsThenLeavesTheViewAndLaterTheScene) {
  TestWorld w;
  engine::AnimSystem::install(w.engine);
  engine::Entity& copy = w.scene().instantiate(content::blood_template(w.engine), {0, 1, -10});
  // The id is kept because copy and model can't be used once the entity is removed; the pool can
  // still be asked about the id.
  const engine::EntityId id = copy.id();
  w.step(3);
  auto* model = copy.get<engine::Model>();
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->visible);
  EXPECT_EQ(copy.get<engine::AnimController>()->state(), "yayil") << "the drops are flying";
  // The model is hidden well before the entity is removed, so the pointer to it may still be read
  // here.
  w.run_for(0.5f);
  EXPECT_FALSE(model->visible);
  w.run_for(81);
  EXPECT_EQ(engine::EntityPool::find(id), nullptr);
}

TEST(ChunkLoot, TheSpawnerPlacesHandgunAmmunitionAndNoShotgunShells) {
  TestWorld w;
  engine::Entity& chunk = content::chunk_template(w.engine);
  auto& s = *chunk.get<game::SpawnerBaBa>();
  EXPECT_EQ(s.ammo->tag, "handgunammopack");
  // The list holds pointers to the spawner's own fields. Each field must be set before it is
  // dereferenced and the tree under it searched.
  for (const auto* placed : {&s.obj, &s.zombie, &s.engel, &s.engel1, &s.engel3, &s.engel4, &s.can,
                             &s.ammo, &s.shotgun, &s.kapiliduvar, &s.uziloot}) {
    ASSERT_TRUE(*placed);
    EXPECT_EQ(tagged(**placed, "shotgunammopack"), 0) << (*placed)->name;
  }
}

}  // namespace
