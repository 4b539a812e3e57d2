// The point spawner: one copy at each listed point, in the random order drawn, with the count
// of points left logged after each copy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/core/entity.h"
#include "game/world/spawner31.h"
#include "tests/support/test_world.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::TestWorld;

struct PointSpawner : testing::Test {
  TestWorld w;
  engine::Entity& templ = w.engine.templates().get_or_build("kopya", [](engine::Entity&) {});
  engine::Entity& holder = w.scene().create("noktalar");
  game::spawner31& spawner = holder.add<game::spawner31>();

  engine::Entity& point(float x, float z) {
    engine::Entity& p = holder.create_child("nokta");
    p.set_local_position({x, 0, z});
    return p;
  }
  // Where the copies were made, in the order they were made.
  std::vector<engine::Vec3> copies() {
    std::vector<engine::Vec3> out;
    for (engine::Entity* e : w.engine.scene().roots())
      if (e->name == "kopya") out.push_back(e->position());
    return out;
  }
  // The indices the spawner draws, into the list as it shrinks.
  void draws(std::initializer_list<int> picks) {
    for (int i : picks) w.random.push_int(i);
  }
  void start() {
    spawner.spawnEnmy = templ;
    w.scene().flush_loads();
    w.step();
  }
};

TEST_F(PointSpawner, VisitsEveryPointOnceInTheDrawnOrderAndCountsDown) {
  holder.set_local_position({100, 0, 0});  // copies go to the points' world positions
  engine::Entity& a = point(1, 0);
  engine::Entity& b = point(2, 0);
  engine::Entity& c = point(3, 0);
  spawner.spnPosns = {a, b, c};
  draws({2, 0, 0});  // c, then a, then b
  start();

  EXPECT_THAT(copies(), ElementsAre(engine::Vec3{103, 0, 0}, engine::Vec3{101, 0, 0},
                                    engine::Vec3{102, 0, 0}));
  EXPECT_THAT(w.log.lines, ElementsAre("2", "1", "0"));
  EXPECT_TRUE(spawner.spnPosns.empty());
}

TEST_F(PointSpawner, AMarkerListedTwiceGetsTwoCopies) {
  engine::Entity& a = point(1, 0);
  engine::Entity& b = point(2, 5);
  spawner.spnPosns = {a, b, a};
  // Index 2 is the second listing of `a`; its first listing is the one removed.
  draws({2, 1, 0});
  start();

  EXPECT_THAT(copies(),
              ElementsAre(engine::Vec3{1, 0, 0}, engine::Vec3{1, 0, 0}, engine::Vec3{2, 0, 5}));
  EXPECT_THAT(w.log.lines, ElementsAre("2", "1", "0"));
}

TEST_F(PointSpawner, AnEmptyListPlacesAndLogsNothing) {
  start();
  w.step(3);
  EXPECT_TRUE(copies().empty());
  EXPECT_TRUE(w.log.lines.empty());
  EXPECT_EQ(w.random.ints_drawn, 0);
}

TEST_F(PointSpawner, CountsThePointsWhenLoadedNotWhenStarted) {
  engine::Entity& a = point(1, 0);
  spawner.spnPosns = {a};
  spawner.spawnEnmy = templ;
  w.scene().flush_loads();
  // A point added between load and start does not add a pass: one copy, one line.
  engine::Entity& b = point(2, 0);
  spawner.spnPosns.push_back(b);
  draws({1});
  w.step();

  EXPECT_THAT(copies(), ElementsAre(engine::Vec3{2, 0, 0}));
  EXPECT_THAT(w.log.lines, ElementsAreArray({"1"}));
}

}  // namespace
