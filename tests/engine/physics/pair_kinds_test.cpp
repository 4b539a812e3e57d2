// Which pairs of colliders give notifications: triggers whenever one side has a body of any
// kind, contacts only for two solids with a dynamic body among them; never within one body.
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

enum class Owner { kNone, kKinematic, kDynamic };

struct Side {
  Owner owner;
  bool trigger;
};

struct PairCase {
  const char* name;
  Side a, b;
  const char* kind;  // "trigger", "contact", or "" for no notification at all
};

class PairKinds : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {
 protected:
  void place(const char* name, Vec3 at, Side side) {
    Entity& e = make(name, at);
    box(e, {1, 1, 1}, side.trigger);
    if (side.owner != Owner::kNone) body(e, side.owner == Owner::kKinematic, /*gravity=*/false);
    record(e);
  }
};

TEST_P(PairKinds, GiveTheRightNotifications) {
  const PairCase& c = GetParam();
  // Overlapping by a hair, so that a dynamic body is not thrown out before it is seen.
  place("a", {0, 0, 0}, c.a);
  place("b", {0, 0.995f, 0}, c.b);
  step();
  std::vector<std::string> expected;
  if (*c.kind) {
    expected.push_back("a: " + std::string(c.kind) + " enter b");
    expected.push_back("b: " + std::string(c.kind) + " enter a");
  }
  EXPECT_EQ(take_log(), expected);
}

constexpr Side kStatic{Owner::kNone, false}, kStaticTrigger{Owner::kNone, true},
    kKinematic{Owner::kKinematic, false}, kKinematicTrigger{Owner::kKinematic, true},
    kDynamic{Owner::kDynamic, false}, kDynamicTrigger{Owner::kDynamic, true};

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairKinds,
    ::testing::Values(
        PairCase{"StaticTriggerKinematicSolid", kStaticTrigger, kKinematic, "trigger"},
        PairCase{"KinematicTriggerStaticSolid", kKinematicTrigger, kStatic, "trigger"},
        PairCase{"KinematicTriggerKinematicSolid", kKinematicTrigger, kKinematic, "trigger"},
        PairCase{"TriggerAgainstTrigger", kKinematicTrigger, kStaticTrigger, "trigger"},
        PairCase{"DynamicTriggerStaticSolid", kDynamicTrigger, kStatic, "trigger"},
        PairCase{"DynamicSolidStaticSolid", kDynamic, kStatic, "contact"},
        PairCase{"DynamicSolidKinematicSolid", kDynamic, kKinematic, "contact"},
        PairCase{"DynamicSolidDynamicSolid", kDynamic, kDynamic, "contact"},
        PairCase{"StaticTriggersAlone", kStaticTrigger, kStaticTrigger, ""},
        PairCase{"StaticSolidTriggerAlone", kStatic, kStaticTrigger, ""},
        PairCase{"KinematicSolidStaticSolid", kKinematic, kStatic, ""},
        PairCase{"KinematicSolids", kKinematic, kKinematic, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, CollidersOfOneBodyNeverMeetEachOther) {
  for (bool kinematic : {true, false}) {
    Entity& root = make(kinematic ? "kinematic" : "dynamic", {kinematic ? 0.0f : 10.0f, 0, 0});
    body(root, kinematic, /*gravity=*/false);
    box(root, {1, 1, 1});
    Entity& hand = make("hand", {0, 0.5f, 0}, &root);
    box(hand, {1, 1, 1}, /*trigger=*/true);
    record(root);
    record(hand);
  }
  step(3);
  EXPECT_EQ(take_log(), std::vector<std::string>{});
}

}  // namespace
}  // namespace physics_test
