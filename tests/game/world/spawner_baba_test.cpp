// The random placement spawner: one chance draw gates all four chance rows, the uzi row also
// needs the unlock, the stored chances are loaded only after the fill, each routine asks
// whether its place is free in the launching frame and places its copy in the next.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/entity.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/world/spawner_baba.h"
#include "menu/shop/progress/progress_keys.h"
#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

constexpr int kSolid = 9;  // the layer the test items' colliders sit on

struct Fill : testing::Test {
  TestWorld w;
  engine::Entity& chunk = w.scene().create("harita");
  game::SpawnerBaBa& spawner = chunk.add<game::SpawnerBaBa>();

  Fill() {
    engine::PhysicsWorld::install(w.engine);
    for (auto [field, name] : fields()) spawner.*field = item(name);
    spawner.minx = marker("minx", {-10, 20, 0});
    spawner.maxx = marker("maxx", {10, 20, 0});
    spawner.miny = marker("miny", {0, 20, -900});
    spawner.maxy = marker("maxy", {0, 20, -10});
    spawner.mask = engine::layer_bit(kSolid);
  }

  static std::vector<std::pair<engine::Ref<engine::Entity> game::SpawnerBaBa::*, std::string>>
  fields() {
    using S = game::SpawnerBaBa;
    return {{&S::obj, "obj"},
            {&S::zombie, "zombie"},
            {&S::engel, "engel"},
            {&S::engel1, "engel1"},
            {&S::engel3, "engel3"},
            {&S::engel4, "engel4"},
            {&S::can, "can"},
            {&S::ammo, "ammo"},
            {&S::shotgun, "shotgun"},
            {&S::uziloot, "uziloot"},
            {&S::kapiliduvar, "kapiliduvar"}};
  }
  // A template with a small solid box, so its copies occupy their place for later fills.
  engine::Entity& item(const std::string& name) {
    return w.engine.templates().get_or_build(name, [](engine::Entity& root) {
      root.set_layer(kSolid);
      root.add<engine::BoxCollider>();
    });
  }
  engine::Entity& marker(const char* name, engine::Vec3 at) {
    engine::Entity& m = chunk.create_child(name);
    m.set_local_position(at);
    return m;
  }
  int copies(const std::string& name) {
    int n = 0;
    for (engine::Entity* e : w.scene().roots()) n += e->name == name;
    return n;
  }
  // Start frame (queries), then the placement frame.
  void fill() {
    w.scene().flush_loads();
    w.step(2);
  }
};

TEST_F(Fill, PlacesEveryBatchAtItsHeightInsideTheRectangle) {
  engine::SeededRandom seeded(3);
  engine::Engine eng(w.log, w.store, seeded);
  engine::PhysicsWorld::install(eng);
  // The markers in reverse: the draws still fall between them.
  engine::Entity& c = eng.scene().create("harita");
  auto& s = c.add<game::SpawnerBaBa>();
  for (auto [field, name] : fields()) s.*field = spawner.*field;
  auto mark = [&](engine::Vec3 at) -> engine::Entity& {
    engine::Entity& m = c.create_child("m");
    m.set_local_position(at);
    return m;
  };
  s.minx = mark({10, 20, 0});
  s.maxx = mark({-10, 20, 0});
  s.miny = mark({0, 20, -10});
  s.maxy = mark({0, 20, -900});
  s.mask = 0;  // nothing counts as occupying a place
  eng.scene().flush_loads();
  eng.step(1.0f / 60);
  eng.step(1.0f / 60);

  const std::map<std::string, std::pair<int, float>> batches = {
      {"zombie", {55, 0.0f}}, {"obj", {10, 4.9f}},   {"engel", {3, 7.58f}},
      {"engel1", {6, 4.37f}}, {"engel3", {6, 0.0f}}, {"kapiliduvar", {1, 6.1f}},
      {"engel4", {7, 4.23f}}};
  std::map<std::string, int> seen;
  for (engine::Entity* e : eng.scene().roots()) {
    auto it = batches.find(e->name);
    if (it == batches.end()) continue;
    ++seen[e->name];
    EXPECT_EQ(e->position().y, it->second.second) << e->name;
    EXPECT_GE(e->position().x, -10.0f);
    EXPECT_LE(e->position().x, 10.0f);
    EXPECT_GE(e->position().z, -900.0f);
    EXPECT_LE(e->position().z, -10.0f);
    EXPECT_EQ(e->rotation(), engine::Quat::identity());
    EXPECT_EQ(e->parent(), nullptr);
  }
  for (auto& [name, batch] : batches) EXPECT_EQ(seen[name], batch.first) << name;
}

TEST_F(Fill, DrawsTheChanceFirstThenXBeforeZForEachItemInTableOrder) {
  w.random.push_float(99);   // no chance row
  w.random.push_float(3);    // first zombie x
  w.random.push_float(-50);  // first zombie z
  fill();
  engine::Entity* first = nullptr;
  for (engine::Entity* e : w.scene().roots())
    if (e->name == "zombie") {
      first = e;
      break;
    }
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->position(), (engine::Vec3{3, 0, -50}));
  EXPECT_EQ(spawner.randvalue, 99.0f);
  // 88 routines always: one chance draw and two point draws each.
  EXPECT_EQ(w.random.floats_drawn, 1 + 2 * 88);
}

// Every routine of a full fill draws its point in the table's order: the i-th launched routine
// gets x = i, so each copy's X tells which launch placed it.
TEST_F(Fill, LaunchesTheRowsInTableOrder) {
  const std::pair<const char*, int> rows[] = {
      {"zombie", 55}, {"obj", 10},    {"engel", 3},       {"engel1", 6},  {"engel3", 6}, {"can", 1},
      {"ammo", 1},    {"shotgun", 1}, {"kapiliduvar", 1}, {"uziloot", 1}, {"engel4", 7}};
  w.store.set_int(game::keys::kUzikilit, 1);
  spawner.maxx->set_local_position({100, 20, 0});
  spawner.mask = 0;
  w.random.push_float(0);  // under every chance: all 92 routines
  for (int i = 0; i < 92; ++i) {
    w.random.push_float(static_cast<float>(i));
    w.random.push_float(-50);
  }
  fill();

  std::map<std::string, std::vector<float>> xs;
  for (engine::Entity* e : w.scene().roots()) xs[e->name].push_back(e->position().x);
  int next = 0;
  for (auto [name, count] : rows) {
    std::vector<float> expected;
    for (int i = 0; i < count; ++i) expected.push_back(static_cast<float>(next++));
    EXPECT_THAT(xs[name], testing::UnorderedElementsAreArray(expected)) << name;
  }
}

// With the default chances, one draw decides the health, ammunition, shotgun and uzi rows.
TEST_F(Fill, OneDrawAgainstAllFourChances) {
  struct Case {
    float draw;
    bool can, ammo, shotgun;
  };
  for (Case c : {Case{0, true, true, true}, Case{29.99f, true, true, true},
                 Case{30, false, true, true}, Case{39.99f, false, true, true},
                 Case{40, false, true, false}, Case{59.99f, false, true, false},
                 Case{60, false, false, false}, Case{100, false, false, false}}) {
    TestWorld t;
    engine::PhysicsWorld::install(t.engine);
    t.store.set_int(game::keys::kUzikilit, 1);
    auto& s = t.scene().create("harita").add<game::SpawnerBaBa>();
    for (auto [field, name] : fields()) s.*field = spawner.*field;
    s.minx = s.maxx = s.miny = s.maxy = t.scene().create("nokta");
    t.random.push_float(c.draw);
    t.scene().flush_loads();
    t.step(2);
    auto placed = [&](const char* name) {
      int n = 0;
      for (engine::Entity* e : t.scene().roots()) n += e->name == name;
      return n;
    };
    SCOPED_TRACE(c.draw);
    EXPECT_EQ(placed("can"), c.can);
    EXPECT_EQ(placed("ammo"), c.ammo);
    EXPECT_EQ(placed("shotgun"), c.shotgun);
    // The uzi's chance is 40, like the shotgun's.
    EXPECT_EQ(placed("uziloot"), c.shotgun);
    EXPECT_EQ(t.log.count("uzispawnlandı"), c.shotgun ? 1 : 0);
  }
}

TEST_F(Fill, TheUziRowNeedsTheUnlockToBeExactlyOne) {
  for (int unlock : {-1, 0, 1, 2}) {
    TestWorld t;
    engine::PhysicsWorld::install(t.engine);
    if (unlock >= 0) t.store.set_int(game::keys::kUzikilit, unlock);  // -1: key missing
    auto& s = t.scene().create("harita").add<game::SpawnerBaBa>();
    for (auto [field, name] : fields()) s.*field = spawner.*field;
    s.minx = s.maxx = s.miny = s.maxy = t.scene().create("nokta");
    t.random.push_float(0);  // below every chance
    t.scene().flush_loads();
    t.step(2);
    int uzis = 0;
    for (engine::Entity* e : t.scene().roots()) uzis += e->name == "uziloot";
    SCOPED_TRACE(unlock);
    EXPECT_EQ(uzis, unlock == 1 ? 1 : 0);
    EXPECT_EQ(t.log.count("uzispawnlandı"), unlock == 1 ? 1 : 0);
  }
}

TEST_F(Fill, TheStoredChancesAreLoadedOnlyAfterTheFill) {
  w.store.set_float(game::keys::kShotgunluck, 70);
  w.store.set_float(game::keys::kUluck, 55);
  w.store.set_int(game::keys::kUzikilit, 1);
  w.random.push_float(50);  // under 70 and 55, not under the carried 40s
  fill();
  EXPECT_EQ(copies("shotgun"), 0);
  EXPECT_EQ(copies("uziloot"), 0);
  EXPECT_EQ(spawner.shotgunluck, 70.0f);
  EXPECT_EQ(spawner.uziluck, 55.0f);

  // A later fill of the same spawner uses what was loaded. (Its points, drawn from a script
  // that has run out, are those of the first fill's copies: let nothing count as occupied.)
  spawner.mask = 0;
  w.random.push_float(50);
  spawner.spawnet();
  w.step();
  EXPECT_EQ(copies("shotgun"), 1);
  EXPECT_EQ(copies("uziloot"), 1);
}

TEST_F(Fill, QueriesSeeWhatStoodBeforeTheFillButNotTheFillsOwnCopies) {
  // With the script run out, every point is the rectangle's corner: all 88 items of the fill
  // ask about the same place, all find it free, and all are placed on top of each other.
  spawner.mask = engine::kAllLayers;
  w.random.push_float(99);
  fill();
  EXPECT_EQ(w.log.count("Müsait"), 88);
  EXPECT_EQ(w.log.count("Dolu"), 0);
  EXPECT_EQ(copies("zombie"), 55);

  // A second chunk filling afterwards finds that place taken by the first fill's copies.
  engine::Entity& next = w.scene().instantiate(chunk, {});
  (void)next;
  w.log.lines.clear();
  w.random.push_float(99);
  w.step(2);
  EXPECT_EQ(w.log.count("Dolu"), 88);
  EXPECT_EQ(w.log.count("Müsait"), 0);
  EXPECT_EQ(copies("zombie"), 55);
}

TEST_F(Fill, AMaskThatSeesTheGroundMakesEveryPlaceOccupied) {
  for (bool ground_in_mask : {false, true}) {
    TestWorld t;
    engine::PhysicsWorld::install(t.engine);
    engine::Entity& ground = t.scene().create("yol");
    ground.set_layer(6);
    auto& box = ground.add<engine::BoxCollider>();
    box.set_size({100, 2, 2000});
    box.set_center({0, -2, -450});
    auto& s = t.scene().create("harita").add<game::SpawnerBaBa>();
    for (auto [field, name] : fields()) s.*field = spawner.*field;
    s.minx = s.maxx = s.miny = s.maxy = t.scene().create("nokta");
    s.mask = engine::layer_bit(kSolid) | (ground_in_mask ? engine::layer_bit(6) : 0);
    t.random.push_float(99);
    t.scene().flush_loads();
    t.step(2);
    SCOPED_TRACE(ground_in_mask);
    EXPECT_EQ(t.log.count("Dolu"), ground_in_mask ? 88 : 0);
    EXPECT_EQ(t.log.count("Müsait"), ground_in_mask ? 0 : 88);
  }
}

TEST_F(Fill, TheVerdictIsLoggedAndTheCopyMadeOneFrameAfterTheQuery) {
  w.random.push_float(99);
  w.scene().flush_loads();
  w.step();
  EXPECT_EQ(w.log.count("Müsait"), 0);
  EXPECT_EQ(copies("zombie"), 0);
  w.step();
  EXPECT_EQ(w.log.count("Müsait"), 88);
  EXPECT_EQ(copies("zombie"), 55);
}

}  // namespace
