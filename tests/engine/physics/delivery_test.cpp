// What an earlier handler of a delivery takes away from the notifications still to go out, and
// an entity hearing each touch once however many of its colliders make it.
#include <gmock/gmock.h>

#include <sstream>

#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;
using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAre;

struct Undoing {
  const char* what;
  std::function<void(Recorder& self, Entity& target)> act;
};

const Undoing kUndoings[] = {
    {"disabled", [](Recorder&, Entity& t) { t.get<Collider>()->set_enabled(false); }},
    {"deactivated", [](Recorder&, Entity& t) { t.set_active(false); }},
    {"shrunk away",
     [](Recorder&, Entity& t) {
       t.set_local_scale({1, 0, 1});
     }},
    {"destroyed", [](Recorder& self, Entity& t) { self.destroy(t); }},
};

// A fresh world per case of a table.
struct Rig : PhysicsTest {
  void TestBody() override {}
  using PhysicsTest::body;
  using PhysicsTest::box;
  using PhysicsTest::capsule;
  using PhysicsTest::make;
  using PhysicsTest::record;
  using PhysicsTest::sphere;
  using PhysicsTest::step;
  using PhysicsTest::take_log;
};

enum class Phase { Enter, Stay, Exit };

struct DropCase {
  bool trigger;  // the target is a trigger, else a solid
  Phase phase;
  const char* undoing;
  bool delivered;  // the second prober still hears it
};

// A target and two kinematic probers that touch it together: the first prober's handler undoes
// the target, then the second prober's notification of the same kind and phase is due.
TEST(EarlierHandlers, DropWhatTheyUndidButNotTriggerEntersOfADisabledCollider) {
  const DropCase cases[] = {
      {true, Phase::Enter, "disabled", true},     {true, Phase::Enter, "deactivated", false},
      {true, Phase::Enter, "shrunk away", false}, {true, Phase::Enter, "destroyed", false},
      {true, Phase::Stay, "disabled", false},     {true, Phase::Exit, "disabled", false},
      {false, Phase::Enter, "disabled", false},   {false, Phase::Enter, "destroyed", false},
      {false, Phase::Stay, "disabled", false},    {false, Phase::Exit, "disabled", false},
      {true, Phase::Stay, "deactivated", false},  {false, Phase::Enter, "shrunk away", false},
  };
  const char* phase_names[] = {"enter", "stay", "exit"};
  for (const DropCase& c : cases) {
    const std::string what =
        std::string(c.trigger ? "trigger " : "contact ") + phase_names[static_cast<int>(c.phase)];
    SCOPED_TRACE(what + " after the target was " + c.undoing);
    Rig t;
    Entity& target = t.make("target", {0, 0, 0});
    t.box(target, {1, 1, 1}, c.trigger);
    // Kinematic bodies touch static triggers, but solids only with a dynamic body: one held still.
    if (!c.trigger)
      t.body(target, false, false)
          .set_axis_locks(engine::axis_lock::kPositionX | engine::axis_lock::kPositionY |
                          engine::axis_lock::kPositionZ);
    Entity* probers[2];
    for (int i = 0; i < 2; ++i) {
      probers[i] = &t.make(i ? "second" : "first", {i ? 0.8f : -0.8f, 0, 0});
      t.body(*probers[i], /*kinematic=*/true);
      t.sphere(*probers[i], 0.5f);
      t.record(*probers[i]);
    }
    const Undoing& undo = *std::find_if(std::begin(kUndoings), std::end(kUndoings),
                                        [&](const Undoing& u) { return u.what == c.undoing; });
    bool done = false;
    probers[0]->get<Recorder>()->react = [&](Recorder& self, const std::string& heard, Collider&) {
      if (heard != what || done) return;
      done = true;
      undo.act(self, target);
    };
    t.step();
    if (c.phase != Phase::Enter) t.step();
    if (c.phase == Phase::Exit) {
      for (Entity* p : probers) p->set_position(p->position() * 5);
      t.step();
    }
    ASSERT_TRUE(done);
    const Lines log = t.take_log();
    const std::string second = "second: " + what + " target";
    if (c.delivered)
      EXPECT_THAT(log, Contains(second));
    else
      EXPECT_THAT(log, Not(Contains(second)));
  }
}

// The door: the player's capsule and the handgun's bump trigger (the handgun has no body of its
// own, so it belongs to the player's) meet the door's trigger in the same step. The door switches
// its trigger off on the handgun's enter, the player switches the whole wall off on its own
// enter, and its contact with the wall's solid part in that step is dropped. Whoever is served
// first (the order of registration decides), both reactions run and the player hears the door
// once.
TEST(DoorInOneStep, BothCollidersThatMeetTheDoorReactAndThePlayerHearsItOnce) {
  const char* orders[] = {"door gun capsule", "door capsule gun", "gun capsule door",
                          "capsule gun door"};
  for (const std::string order : orders) {
    SCOPED_TRACE(order);
    Rig t;
    Entity& wall = t.make("wall", {0, 1, 0});
    Entity& door = t.make("door", {0, 0, 0}, &wall);
    door.tag = "kapi";
    Entity& stone = t.make("stone", {0, 0, 1}, &wall);
    t.box(stone, {4, 3, 0.5f});
    t.record(stone);
    // The capsule's front just touches the stone; the handgun is well inside the door's zone.
    Entity& player = t.make("player", {0, 1, 0.36f});
    t.body(player, false, /*gravity=*/false);
    Entity& camera = t.make("camera", {0, 0.7f, 0}, &player);
    Entity& gun = t.make("handgun", {0, 0, 0}, &camera);
    gun.tag = "tabanca";
    std::istringstream names(order);
    for (std::string name; names >> name;) {
      if (name == "door") t.box(door, {4, 3, 3}, /*trigger=*/true);
      if (name == "gun") t.sphere(gun, 0.2f, /*trigger=*/true);
      if (name == "capsule") t.capsule(player, 0.4f, 1.8f);
    }
    t.record(gun);
    t.record(door).react = [&](Recorder& self, const std::string& what, Collider& other) {
      if (what == "trigger enter" && other.entity().tag == "tabanca") {
        self.log->push_back("door closes its trigger");
        self.entity().get<Collider>()->set_enabled(false);
      }
    };
    t.record(player).react = [&](Recorder& self, const std::string& what, Collider& other) {
      if (what == "trigger enter" && other.entity().tag == "kapi") {
        self.log->push_back("player lets the wall through");
        for (Collider* c : wall.get_all_in_children<Collider>()) c->set_enabled(false);
      }
    };
    t.step();
    EXPECT_THAT(t.take_log(), UnorderedElementsAre(
                                  "door: trigger enter player", "door: trigger enter handgun",
                                  "door closes its trigger", "player: trigger enter door",
                                  "player lets the wall through", "handgun: trigger enter door"));
    t.step();
    EXPECT_TRUE(t.take_log().empty()) << "the wall is off from the next step";
  }
}

// Without the door's reaction the contact with the stone is there: the test above does drop it.
TEST(DoorInOneStep, TheStoneIsTouchedInThatStep) {
  Rig t;
  Entity& stone = t.make("stone", {0, 1, 1});
  t.box(stone, {4, 3, 0.5f});
  Entity& player = t.make("player", {0, 1, 0.36f});
  t.body(player, false, false);
  t.capsule(player, 0.4f, 1.8f);
  t.record(player);
  t.step();
  EXPECT_EQ(t.take_log(), Lines{"player: contact enter stone"});
}

// A body with two colliders in one zone: its entity hears each phase once per step, while the
// zone hears each of them.
class HearingOnce : public PhysicsTest {};

TEST_F(HearingOnce, AnEntityHearsATouchOncePerKindAndPhaseHoweverManyOfItsCollidersMakeIt) {
  Entity& zone = make("zone", {0, 0, 0});
  box(zone, {4, 4, 4}, true);
  record(zone);
  Entity& player = make("player", {0, 0, -5});
  sphere(player, 0.5f);
  body(player, /*kinematic=*/true);
  record(player);
  Entity& bump = make("bump", {0, 0, 0.5f}, &player);
  sphere(bump, 0.2f, true);
  record(bump);
  step();
  player.set_position({0, 0, 0});
  step();
  EXPECT_THAT(take_log(),
              UnorderedElementsAre("zone: trigger enter player", "zone: trigger enter bump",
                                   "player: trigger enter zone", "bump: trigger enter zone"));
  step();
  EXPECT_THAT(take_log(),
              UnorderedElementsAre("zone: trigger stay player", "zone: trigger stay bump",
                                   "player: trigger stay zone", "bump: trigger stay zone"));
  bump.set_local_position({0, 0, 5});  // the bump leaves while the player's sphere stays
  step();
  EXPECT_THAT(take_log(),
              UnorderedElementsAre("zone: trigger exit bump", "zone: trigger stay player",
                                   "player: trigger exit zone", "bump: trigger exit zone",
                                   "player: trigger stay zone"));
  player.set_position({0, 0, -10});
  bump.set_local_position({0, 0, 0.5f});
  step();
  EXPECT_THAT(take_log(),
              UnorderedElementsAre("zone: trigger exit player", "player: trigger exit zone"));
}

}  // namespace
}  // namespace physics_test
