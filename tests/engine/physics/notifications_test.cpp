// Enter, stay and exit; who hears them; in which order; and what handlers may do meanwhile.
#include "engine/core/ref.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

// Only the changes: stays are noise in most of these tests.
Lines without_stays(const Lines& lines) {
  Lines out;
  // Log lines read like "probe: trigger stay wall", so the spaces make this match the phase as a
  // whole word. The remaining lines keep their order.
  for (const auto& l : lines)
    if (l.find(" stay ") == std::string::npos) out.push_back(l);
  return out;
}

// Tests here alternate step() with take_log(). Reading the log also empties it, so each
// expectation covers only the steps since the previous reading.
class Notifications : public PhysicsTest {
 protected:
  // A kinematic trigger that the test moves about, and a static solid box at the origin.
  Entity& probe_and_wall() {
    // The wall has neither a body nor a recorder, so it is static and the log holds only the
    // probe's side of the pair.
    Entity& wall = make("wall", {0, 0, 0});
    box(wall, {1, 1, 1});
    Entity& probe = make("probe", {0, 0, -5});
    body(probe, /*kinematic=*/true);
    sphere(probe, 0.5f, /*trigger=*/true);
    record(probe);
    return probe;
  }
};

TEST_F(Notifications, AMovingTriggerEntersStaysAndExits) {
  Entity& probe = probe_and_wall();
  step();
  EXPECT_TRUE(take_log().empty());
  // The sphere's front is now at -0.8 + 0.5 = -0.3, which is 0.2 inside the wall's face at -0.5.
  probe.set_position({0, 0, -0.8f});
  step();
  EXPECT_EQ(take_log(), Lines{"probe: trigger enter wall"});
  step(2);
  EXPECT_EQ(take_log(), (Lines{"probe: trigger stay wall", "probe: trigger stay wall"}));
  probe.set_position({0, 0, 5});
  step();
  EXPECT_EQ(take_log(), Lines{"probe: trigger exit wall"});
  step();
  EXPECT_TRUE(take_log().empty());
}

TEST_F(Notifications, APairGivesOneEnterHoweverManyPointsTouch) {
  Entity& ground = make("ground", {0, -0.5f, 0});
  box(ground, {10, 1, 10});
  // The crate's bottom is at 0.49 - 0.5 = -0.01, just under the ground's top at 0, so they touch
  // from the first step.
  Entity& crate = make("crate", {0, 0.49f, 0});
  box(crate, {1, 1, 1});  // face on face: four contact points
  body(crate);
  record(crate);
  step(5);
  EXPECT_EQ(without_stays(take_log()), Lines{"crate: contact enter ground"});
}

// The player meets a zombie's hand trigger and its solid body: two pairs, each heard by the
// collider's own entity and by the entity of the body it belongs to.
TEST_F(Notifications, APairIsTwoCollidersAndBothEntitiesOfEachSideHearIt) {
  Entity& zombie = make("zombie", {0, 0, 0});
  body(zombie, /*kinematic=*/true);
  record(zombie);
  // Torso and hand have no body of their own, so their colliders belong to the zombie's body and
  // the zombie hears their pairs as well.
  Entity& torso = make("torso", {0, 1, 0}, &zombie);
  capsule(torso, 0.3f, 1.6f);
  record(torso);
  Entity& hand = make("hand", {0, 1.2f, -0.5f}, &zombie);
  sphere(hand, 0.2f, /*trigger=*/true);
  record(hand);
  // The player's front is at -0.79 + 0.5 = -0.29. That is 0.01 into the torso, whose front is at
  // -0.3, and well into the hand, which spans -0.7 to -0.3, so both pairs start in the same step.
  Entity& player = make("player", {0, 1, -0.79f});
  capsule(player, 0.5f, 2);
  body(player, false, /*gravity=*/false);
  record(player);
  step();
  // Within a pair the collider's own entity hears first, then the entity of its body, then the
  // other side. The player holds both its collider and its body and is told once per pair. The
  // other party is named after the entity of its collider, hence "hand" and not "zombie".
  EXPECT_EQ(take_log(), (Lines{
                            "hand: trigger enter player",
                            "zombie: trigger enter player",
                            "player: trigger enter hand",
                            "torso: contact enter player",
                            "zombie: contact enter player",
                            "player: contact enter torso",
                        }));
}

TEST_F(Notifications, InOneStepExitsComeBeforeEntersAndTriggersBeforeContacts) {
  Entity& ground = make("ground", {0, -0.5f, 0});
  box(ground, {10, 1, 10});
  Entity& old_zone = make("old zone", {0, 1, 0});
  box(old_zone, {1, 1, 1}, true);
  Entity& new_zone = make("new zone", {0, 1, 3});
  box(new_zone, {1, 1, 1}, true);
  // The sphere's bottom is at 0.99 - 1 = -0.01, in touch with the ground. The lock on Y keeps
  // gravity and the contact from changing that height.
  Entity& player = make("player", {0, 0.99f, 0});
  sphere(player, 1);
  body(player).set_axis_locks(engine::axis_lock::kPositionY);
  record(player);
  step();
  EXPECT_EQ(take_log(), (Lines{"player: trigger enter old zone", "player: contact enter ground"}));
  // At z 2.5 the sphere spans 1.5 to 3.5. It has left the old zone, which ends at 0.5, and reaches
  // the new one, which starts at 2.5, while still resting on the ground.
  player.set_position({0, 0.99f, 2.5f});  // out of one zone and into the next in one step
  step();
  EXPECT_EQ(take_log(), (Lines{"player: trigger exit old zone", "player: trigger enter new zone",
                               "player: contact stay ground"}));
}

// An obstacle's approach zone and its solid body are met in the same step; the zone's
// handler switches off everything under the obstacle, so the body gives no contact.
TEST_F(Notifications, AContactOfAColliderDisabledEarlierInTheDeliveryIsDropped) {
  Entity& obstacle = make("obstacle", {0, 0, 0});
  Entity& zone = make("zone", {0, 0, 0}, &obstacle);
  box(zone, {4, 4, 4}, true);
  Entity& solid = make("solid", {0, 0, 0}, &obstacle);
  box(solid, {1, 1, 1});
  // The front is at -0.99 + 0.5 = -0.49, inside the zone and 0.01 into the solid, so both pairs
  // begin in the first step. The trigger is delivered first, which lets its handler act before the
  // contact is due.
  Entity& player = make("player", {0, 0, -0.99f});
  sphere(player, 0.5f);
  body(player, false, false);
  record(player).react = [&](Recorder&, const std::string& what, Collider& other) {
    if (what == "trigger enter" && other.entity().name == "zone")
      for (Collider* c : obstacle.get_all_in_children<Collider>()) c->set_enabled(false);
  };
  // With the solid recorded too, the test shows that both sides of the contact are dropped.
  record(solid);
  // The further steps show that no contact arrives late and that the disabled zone gives neither a
  // stay nor an exit.
  step(3);
  EXPECT_EQ(take_log(), Lines{"player: trigger enter zone"});
}

TEST_F(Notifications, ANotificationOfAColliderDestroyedEarlierInTheDeliveryIsDropped) {
  Entity& pack = make("pack", {0, 0, 0});
  box(pack, {1, 1, 1}, true);
  record(pack);
  // Two colliders of the player touch the pack: the first enter takes it away.
  Entity& player = make("player", {0, 0, -0.8f});
  body(player, true);
  sphere(player, 0.5f);
  Entity& reach = make("reach", {0, 0, 0}, &player);
  // The reach has no body, so it belongs to the player's. The pack therefore has two pairs with
  // the player, one for each sphere.
  sphere(reach, 0.6f, true);
  record(player).react = [&](Recorder& self, const std::string& what, Collider& other) {
    // The entity itself is only removed at the end of the frame, but its remaining notifications
    // are dropped at once.
    if (what == "trigger enter") self.destroy(other.entity());
  };
  step();
  // The pair of pack and reach was still to be delivered. Without the drop, "pack: trigger enter
  // reach" would follow.
  EXPECT_EQ(take_log(), (Lines{"pack: trigger enter player", "player: trigger enter pack"}));
}

TEST_F(Notifications, ADelayedDestructionDropsNothing) {
  Entity& zombie = make("zombie", {0, 0, 0});
  box(zombie, {1, 1, 1});
  body(zombie, true);
  record(zombie).react = [](Recorder& self, const std::string&, Collider&) {
    // With a delay the zombie is still alive when the second enter is due, so it must hear that
    // one too.
    self.destroy(self.entity(), 3);
  };
  // The two triggers sit on opposite faces of the zombie, each 0.2 deep: this one reaches to -0.3
  // past the face at -0.5. That makes two separate pairs in one step.
  Entity& melee = make("melee", {0, 0, -0.8f});
  sphere(melee, 0.5f, true);
  Entity& edge = make("edge", {0, 0, 0.8f});
  sphere(edge, 0.5f, true);
  step();
  EXPECT_EQ(take_log(), (Lines{"zombie: trigger enter melee", "zombie: trigger enter edge"}));
}

// A template for the handler test: a trigger that the test copies into the scene.
Entity& spark_template(engine::Engine& eng) {
  // The template has no body and no recorder, so a copy of it appears in the log only through the
  // player that touches it.
  return eng.templates().get_or_build("spark", [](Entity& e) {
    auto& c = e.add<engine::SphereCollider>();
    c.set_radius(0.5f);
    c.set_trigger(true);
  });
}

TEST_F(Notifications, HandlersMayChangeTheWorldAndTheChangesCountFromTheNextStep) {
  Entity& wall = make("wall", {0, 0, 0});
  auto& wall_box = box(wall, {1, 1, 1});
  Entity& other = make("other", {3, 0, 0});
  box(other, {1, 1, 1});
  Entity& player = make("player", {0, 0, -0.99f});
  sphere(player, 0.5f);
  auto& rb = body(player, false, false);
  Entity& spark = spark_template(world.engine);
  bool done = false;
  record(player).react = [&](Recorder& self, const std::string& what, Collider&) {
    if (what != "contact enter" || done) return;
    done = true;
    self.instantiate(spark, player.position());  // touches the player from the next step
    // The contact being delivered is not revised. The next step finds the pair as a trigger one
    // and reports an enter of that kind, with no contact exit.
    wall_box.set_trigger(true);
    rb.set_axis_locks(engine::axis_lock::kPositionX);
    self.destroy(other);
    auto hit = physics->raycast({{3, 0, -5}, {0, 0, 1}}, 10);  // the world answers meanwhile
    EXPECT_TRUE(hit && hit->entity == &other) << "destruction waits for the end of the frame";
  };
  step();
  EXPECT_EQ(take_log(), Lines{"player: contact enter wall"});
  step();
  EXPECT_EQ(take_log(), (Lines{"player: trigger enter wall", "player: trigger enter spark"}));
  // The same ray that struck `other` inside the handler now finds nothing, since the destruction
  // was carried out when that frame ended.
  EXPECT_FALSE(physics->raycast({{3, 0, -5}, {0, 0, 1}}, 10));
}

struct Rejoin {
  const char* name;
  // With `on` false this takes the probe out of the touch without moving it, and with true it puts
  // it back.
  std::function<void(Entity& probe, bool on)> set;
};

// Deriving from Notifications gives the parameterised test the same probe and wall. It runs once
// for each entry in the list below.
class Rejoining : public Notifications, public ::testing::WithParamInterface<Rejoin> {};

// Leaving gives no exit; coming back while still overlapping gives an enter.
TEST_P(Rejoining, ColliderThatComesBackWhileOverlappingEntersAgain) {
  Entity& probe = probe_and_wall();
  probe.set_position({0, 0, -0.8f});
  step();
  EXPECT_EQ(take_log(), Lines{"probe: trigger enter wall"});
  GetParam().set(probe, false);
  step(2);
  // None of the ways out may log an exit. As a solid the kinematic probe gives no contact with the
  // static wall either, so that way is silent too.
  EXPECT_TRUE(without_stays(take_log()).empty());
  GetParam().set(probe, true);
  step();
  EXPECT_EQ(take_log(), Lines{"probe: trigger enter wall"});
}

INSTANTIATE_TEST_SUITE_P(
    Ways, Rejoining,
    ::testing::Values(Rejoin{"DisabledThenEnabled",
                             [](Entity& p, bool on) { p.get<Collider>()->set_enabled(on); }},
                      Rejoin{"EntityDeactivatedThenActivated",
                             [](Entity& p, bool on) { p.set_active(on); }},
                      Rejoin{"ScaledToZeroThenBack",
                             [](Entity& p, bool on) {
                               // Zero on Y alone is enough to take the collider out of the world.
                               p.set_local_scale(on ? Vec3::one() : Vec3{1, 0, 1});
                             }},
                      Rejoin{"SwitchedToSolidThenBack",
                             [](Entity& p, bool on) { p.get<Collider>()->set_trigger(on); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Notifications, SwitchingBetweenSolidAndTriggerWhileTouchingEntersTheNewKind) {
  Entity& ground = make("ground", {0, -0.5f, 0});
  box(ground, {10, 1, 10});
  Entity& player = make("player", {0, 0.49f, 0});
  auto& shape = sphere(player, 0.5f);
  body(player, false, false);
  record(player);
  step(2);
  EXPECT_EQ(without_stays(take_log()), Lines{"player: contact enter ground"});
  // The whole log is compared after each switch, so a contact exit beside the trigger enter would
  // fail the test. The old kind ends without a word, and the same holds on the way back.
  shape.set_trigger(true);
  step();
  EXPECT_EQ(take_log(), Lines{"player: trigger enter ground"});
  shape.set_trigger(false);
  step();
  EXPECT_EQ(take_log(), Lines{"player: contact enter ground"});
}

// The revive: a solid body turned trigger passes through the solids that stopped it, and
// meeting them arrives as trigger enter.
TEST_F(Notifications, ABodyWhoseColliderTurnsTriggerPassesThroughSolids) {
  Entity& wall = make("wall", {0, 1, -3});
  box(wall, {10, 4, 1});
  Entity& player = make("player", {0, 1, 0});
  auto& shape = capsule(player, 0.5f, 2);
  auto& rb = body(player, false, false);
  record(player);
  for (int i = 0; i < 25; ++i) {
    // The velocity is set anew before each step because the contact with the wall takes it away.
    rb.set_velocity({0, 0, -10});
    step();
  }
  // The wall spans -3.5 to -2.5, so a capsule of radius 0.5 is stopped with its centre near -2.
  EXPECT_GT(player.position().z, -2.6f) << "the wall stops a solid body";
  EXPECT_EQ(without_stays(take_log()), Lines{"player: contact enter wall"});
  shape.set_trigger(true);
  for (int i = 0; i < 25; ++i) {
    rb.set_velocity({0, 0, -10});
    step();
  }
  // Past -5 the capsule's back is beyond -4.5, clear of the wall's far face at -3.5, which is why
  // an exit is expected as well.
  EXPECT_LT(player.position().z, -5);
  EXPECT_EQ(without_stays(take_log()),
            (Lines{"player: trigger enter wall", "player: trigger exit wall"}));
}

TEST_F(Notifications, AStaticColliderFollowsItsEntity) {
  Entity& zombie = make("zombie", {0, 0, 0});
  box(zombie, {1, 1, 1});
  body(zombie, true);
  Entity& door = make("door", {0, 0, 10});
  box(door, {2, 2, 0.2f}, true);
  record(door);
  step();
  // The door has no body and is moved through its entity alone. It now spans 0.4 to 0.6 and
  // overlaps the zombie, whose face is at 0.5.
  door.set_position({0, 0, 0.5f});
  step();
  EXPECT_EQ(take_log(), Lines{"door: trigger enter zombie"});
}

TEST_F(Notifications, ADisabledColliderTakesPartInNothing) {
  Entity& ground = make("ground", {0, -0.5f, 0});
  box(ground, {10, 1, 10}).set_enabled(false);
  record(ground);
  // The ball starts above the ground and inside the zone's bounds, so on its way down it would
  // meet both if either still took part.
  Entity& ball = make("ball", {0, 1, 0});
  sphere(ball, 0.5f);
  body(ball);
  Entity& zone = make("zone", {0, 0, 0});
  box(zone, {3, 3, 3}, true).set_enabled(false);
  record(zone);
  step(50);
  EXPECT_LT(ball.position().y, -1) << "the ball fell through the disabled ground";
  EXPECT_TRUE(take_log().empty());
  // The ray ends at 5 - 5.4 = -0.4. That is below the tops of the zone (1.5) and the ground (0),
  // yet short of the ball, whose top is under -1 + 0.5 = -0.5 by now.
  EXPECT_FALSE(physics->raycast({{0, 5, 0}, {0, -1, 0}}, 5.4f));
  // This small sphere lies inside the zone and reaches into the ground, so either one would be
  // listed if it still took part.
  EXPECT_TRUE(physics->overlap_sphere({0, 0, 0}, 0.1f, engine::kAllLayers).empty());
}

}  // namespace
}  // namespace physics_test
