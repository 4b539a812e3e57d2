// Scene::all<T>(): every live component of a type, in creation order, kept up to date as
// components are added, copied and destroyed after the first query for that type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::TestWorld;

class Part : public engine::ComponentOf<Part> {};
class Limb : public engine::ComponentOf<Limb, Part> {};
class Unused : public engine::ComponentOf<Unused> {};

TEST(SceneQueries, AllKeepsUpWithComponentsAsTheyComeAndGo) {
  TestWorld w;
  engine::Scene& scene = w.scene();
  Part& first = scene.create("first").add<Part>();
  engine::Entity& second = scene.create("second");
  Limb& second_limb = second.add<Limb>();
  scene.flush_loads();
  EXPECT_THAT(scene.all<Part>(), ElementsAre(&first, &second_limb));  // derived types count

  // Added after the first query: by hand, and by copying a template (whose own parts stay out).
  Limb& third = scene.create("third").add<Limb>();
  engine::Entity& templ = w.engine.templates().get_or_build(
      "arm", [](engine::Entity& t) { t.create_child("hand").add<Part>(); });
  Part* copied = scene.instantiate(templ, {}).find("hand")->get<Part>();
  EXPECT_THAT(scene.all<Part>(), ElementsAre(&first, &second_limb, &third, copied));
  EXPECT_THAT(scene.all<Limb>(), ElementsAre(&second_limb, &third));

  // A destroyed entity's components stay until the end of the frame, then leave every list.
  scene.destroy(second);
  EXPECT_EQ(scene.all<Limb>().size(), 2u);
  w.step();
  EXPECT_THAT(scene.all<Part>(), ElementsAre(&first, &third, copied));
  EXPECT_THAT(scene.all<Limb>(), ElementsAre(&third));
  EXPECT_THAT(scene.all<Unused>(), IsEmpty());
  EXPECT_THAT(w.engine.templates().assets().all<Part>(), IsEmpty());
}

TEST(SceneQueries, AFirstQueryAfterRemovalsSeesOnlyTheLiving) {
  TestWorld w;
  engine::Scene& scene = w.scene();
  engine::Entity& gone = scene.create("gone");
  gone.add<Limb>();
  Limb& kept = scene.create("kept").add<Limb>();
  scene.flush_loads();
  scene.destroy(gone);
  w.step();
  EXPECT_THAT(scene.all<Limb>(), ElementsAre(&kept));
}

}  // namespace
