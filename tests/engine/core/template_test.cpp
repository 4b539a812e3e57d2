// Templates: copies with remapped handles, at a position and rotation; templates outlive
// scene loads and a write to a template reaches later copies.
#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

class Door : public engine::ComponentOf<Door> {
 public:
  int opened = 0;
};

class Wall : public engine::ComponentOf<Wall> {
 public:
  engine::Ref<engine::Entity> door_entity;  // inside the template
  engine::Ref<Door> door;                   // inside the template
  engine::Ref<engine::Entity> outside;      // elsewhere
  std::vector<engine::Ref<engine::Entity>> parts;
  int strength = 1;
};

// Shared setup for the template tests. Each test gets a new world, so a template built or changed
// in one test isn't seen by the next.
struct Templates : testing::Test {
  TestWorld w;
  engine::Entity* outside = nullptr;
  // The builder runs on the first call only; later calls return the same template. It reads
  // `outside` while it runs, so a test that wants that handle filled must set `outside` before its
  // first call here.
  engine::Entity& wall() {
    return w.engine.templates().get_or_build("wall", [&](engine::Entity& t) {
      auto& door = t.create_child("door");
      door.tag = "kapi";
      auto& wall = t.add<Wall>();
      wall.door_entity = door;
      wall.door = door.add<Door>();
      // One handle to a child and one to the root itself, held in a vector, so remapping is
      // checked for list elements as well as for plain fields.
      wall.parts = {door, t};
      wall.outside = outside;
    });
  }
};

TEST_F(Templates, HandlesInsideTheTemplatePointIntoTheCopy) {
  outside = &w.scene().create("player");
  engine::Entity& templ = wall();
  engine::Entity& copy = w.scene().instantiate(templ, {1, 2, 3});
  Wall* c = copy.get<Wall>();
  engine::Entity* copied_door = copy.find("door");
  ASSERT_NE(copied_door, nullptr);
  // Each handle is compared by address: still pointing at the template's own door would fail here,
  // even though both doors have the same name.
  EXPECT_EQ(c->door_entity.get(), copied_door);
  EXPECT_EQ(c->door.get(), copied_door->get<Door>());
  EXPECT_EQ(c->parts[0].get(), copied_door);
  EXPECT_EQ(c->parts[1].get(), &copy);
  // The player isn't part of the template, so there is nothing in the copy to map it to and the
  // handle keeps its target.
  EXPECT_EQ(c->outside.get(), outside);
  EXPECT_EQ(copied_door->tag, "kapi");
  // The template itself is untouched.
  EXPECT_EQ(templ.get<Wall>()->door_entity.get(), templ.find("door"));
}

TEST_F(Templates, CopyIsARootAtTheGivenPositionAndRotation) {
  engine::Entity& templ = wall();
  templ.find("door")->set_local_position({0, 0, 2});
  auto rot = engine::Quat::axis_angle(engine::Vec3::up(), 90);
  engine::Entity& copy = w.scene().instantiate(templ, {10, 0, 0}, rot);
  EXPECT_EQ(copy.parent(), nullptr);
  // The door's local (0, 0, 2) turns to (2, 0, 0), and the copy's position adds 10 to x, giving
  // (12, 0, 0).
  engine::Vec3 door = copy.find("door")->position();
  EXPECT_NEAR(door.x, 12, 1e-5);  // +Z turned 90 degrees about up is +X
  EXPECT_NEAR(door.z, 0, 1e-5);
}

TEST_F(Templates, AWriteToTheTemplateReachesLaterCopiesOnly) {
  engine::Entity& templ = wall();
  engine::Entity& before = w.scene().instantiate(templ, {});
  // The first copy already holds its own strength of 1, so this write shows up only in the copy
  // made after it.
  templ.get<Wall>()->strength = 7;
  engine::Entity& after = w.scene().instantiate(templ, {});
  EXPECT_EQ(before.get<Wall>()->strength, 1);
  EXPECT_EQ(after.get<Wall>()->strength, 7);
}

TEST_F(Templates, OutliveSceneLoadsWhichDiscardEverythingElse) {
  w.engine.scenes().register_scene(1, [](engine::Scene& s) { s.create("menu"); });
  // Handles instead of plain references, because the load destroys the copy: a handle to a
  // destroyed entity tests false, while a reference would dangle.
  engine::Ref<engine::Entity> templ(wall());
  engine::Ref<engine::Entity> copy(w.scene().instantiate(*templ, {}));
  ASSERT_TRUE(w.engine.load_scene(1));
  EXPECT_FALSE(copy);
  EXPECT_TRUE(templ);
  EXPECT_NE(w.scene().find("menu"), nullptr);
  // The same address comes back, so the load did not make the builder run again.
  EXPECT_EQ(&wall(), templ.get());
}

TEST_F(Templates, TemplateComponentsNeverLoadOrTick) {
  struct Counter : engine::ComponentOf<Counter> {
    // The pointer is copied along with the component, so the template's component and its copy
    // would both count into the same local.
    int* loads;
    explicit Counter(int* l) : loads(l) {}
    void on_load() override { ++*loads; }
  };
  int loads = 0;
  engine::Entity& t = w.engine.templates().get_or_build(
      "counter", [&](engine::Entity& e) { e.add<Counter>(&loads); });
  w.step(2);
  EXPECT_EQ(loads, 0);
  // No step follows, so the count of 1 shows that the copy loads within the instantiate call.
  w.scene().instantiate(t, {});
  EXPECT_EQ(loads, 1);
}

TEST_F(Templates, ACopyMadeWhileABuilderWorksLoadsOnlyItself) {
  // The builder has made a component but not set its fields yet when it copies a template.
  struct Settled : engine::ComponentOf<Settled> {
    int value = 0;
    // Starts at -1 to tell "never loaded" from "loaded too early", which would record 0.
    int value_at_load = -1;
    void on_load() override { value_at_load = value; }
  };
  auto& early = w.scene().create("early").add<Settled>();
  // This loads the new copy but must leave `early` waiting. If it flushed the whole scene, `early`
  // would load with value 0 instead of the 5 set below.
  w.scene().instantiate(wall(), {});
  early.value = 5;
  w.scene().flush_loads();
  EXPECT_EQ(early.value_at_load, 5);
}

TEST_F(Templates, SceneLoadRequestedInAFrameHappensAtItsEnd) {
  int built = 0;
  w.engine.scenes().register_scene(2, [&](engine::Scene& s) {
    ++built;
    s.create("run");
  });
  // Only queues the request, so the builder has not run until the step ends.
  w.engine.scenes().load(2);
  EXPECT_EQ(built, 0);
  w.step();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(w.engine.scenes().active_index(), 2);
  w.engine.scenes().load(7);  // not registered: reported and ignored
  w.step();
  EXPECT_EQ(w.engine.scenes().active_index(), 2);
}

// Asks for a scene load straight from its frame tick, as a menu button's operation might, and
// notes what it sees right after.
class SceneSwitcher : public engine::ComponentOf<SceneSwitcher> {
 public:
  // Results go out through pointers to the test's locals, since this component is destroyed with
  // its scene before the test can read them.
  const int* built = nullptr;
  int* built_right_after = nullptr;
  bool* still_in_its_scene = nullptr;
  void update() override {
    // True means the load was accepted, not that it has happened: the count read next is still 0.
    EXPECT_TRUE(engine().load_scene(3));
    *built_right_after = *built;
    *still_in_its_scene = scene().find("switcher") == &entity();
  }
};

TEST_F(Templates, ADirectLoadAskedForInsideAFrameWaitsForItsEnd) {
  int built = 0, built_right_after = -1;
  bool still_in_its_scene = false;
  w.engine.scenes().register_scene(3, [&](engine::Scene& s) {
    ++built;
    s.create("next");
  });
  auto& switcher = w.scene().create("switcher").add<SceneSwitcher>();
  switcher.built = &built;
  switcher.built_right_after = &built_right_after;
  switcher.still_in_its_scene = &still_in_its_scene;
  w.scene().flush_loads();
  w.step();
  EXPECT_EQ(built_right_after, 0);
  EXPECT_TRUE(still_in_its_scene);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(w.engine.scenes().active_index(), 3);
  EXPECT_NE(w.scene().find("next"), nullptr);
  EXPECT_EQ(w.scene().find("switcher"), nullptr);
}

TEST_F(Templates, ADirectLoadOfAnUnknownSceneFailsEvenInsideAFrame) {
  struct Asker : engine::ComponentOf<Asker> {
    // Starts true, so a false answer proves both that the tick ran and that the load was refused.
    bool answer = true;
    void update() override { answer = engine().load_scene(42); }
  };
  auto& asker = w.scene().create("asker").add<Asker>();
  w.scene().flush_loads();
  engine::Ref<Asker> ref(asker);
  w.step();
  // A refused load must leave the current scene alone; this confirms the component still lives
  // before it is read.
  ASSERT_TRUE(ref);
  EXPECT_FALSE(asker.answer);
}

}  // namespace
