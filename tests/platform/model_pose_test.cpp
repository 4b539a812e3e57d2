// Looks posed from the animation controller: rules follow states and parameters, fade in, swing
// limbs against each other, and parts follow the entities the game scales away.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/anim_controller.h"
#include "engine/look/model.h"
#include "tests/platform/expect_near.h"
#include "tests/support/test_world.h"

namespace {

using engine::AnimController;
using engine::PosedPart;
using engine::Vec3;

// Its red of 0.5 is the middle of the range that the shade test allows.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

using platform_test::expect_near;

// A zombie-like entity whose controller goes from "walk" to "death" when "dead" is set.
struct Posing : testing::Test {
  // Each member below is made from an earlier one, so the order of declaration matters.
  testing_support::TestWorld w;
  engine::Entity& e = w.scene().create("zombie");
  engine::Model& model = e.add<engine::Model>();
  AnimController& anim = e.add<AnimController>();

  Posing() {
    anim.edit_states() = {{"walk", 1, true}, {"death", 1, false}};
    anim.edit_transitions() = {{"walk", "death", {{AnimController::Condition::BoolTrue, "dead"}}}};
  }
  // Tests add their parts, rules and child entities first, then load, then pose.
  void load() { w.scene().flush_loads(); }
  // Setting the bool is not enough: the transition is taken in advance().
  void die() {
    anim.set_bool("dead", true);
    anim.advance(0.01f);
    ASSERT_EQ(anim.state(), "death");
  }
  // `clock` places swings and spins in their cycle, while `dt` moves the fades on. Calls therefore
  // build on each other: posing twice with a dt of 0.25 fades by 0.5 in all.
  std::vector<PosedPart> pose(float clock = 0, float dt = 0) {
    std::vector<PosedPart> out;
    model.pose(clock, dt, out);
    return out;
  }
  // Where the top of the first posed part is.
  Vec3 top(float clock = 0, float dt = 0) {
    // Shapes are one unit across before their transform, so 0.5 up is the top face.
    return pose(clock, dt).at(0).transform.transform_point({0, 0.5f, 0});
  }
};

TEST_F(Posing, AStateRuleFadesInOverItsBlendTime) {
  model.box({0, 1, 0}, {0.4f, 2, 0.4f}, kGrey);
  // Falls backwards (towards -Z) about the feet.
  model.hold("", {-90, 0, 0}).in_state("death").fading(0.5f);
  load();
  expect_near(top(), {0, 2, 0});
  die();
  Vec3 half = top(0, 0.25f);
  float angle = std::atan2(-half.z, half.y) * 180 / 3.14159265f;
  EXPECT_NEAR(angle, 45, 0.1f);
  expect_near(top(0, 0.25f), {0, 0, -2});
  expect_near(top(0, 1), {0, 0, -2});  // and stays down
}

// The rule lifts the box from 1 to 2 only when all three conditions hold. With no fade time it
// applies in full at once, even at a dt of 0.
TEST_F(Posing, ConditionsOnStateAndBools) {
  model.box({0, 1, 0}, {1, 1, 1}, kGrey);
  model.hold("", {}, {0, 1, 0}).in_state("walk").when("walking").unless("punch").fading(0);
  load();
  struct Case {
    bool walking, punch, dead;
    bool raised;
  };
  const Case cases[] = {
      {true, false, false, true},
      {false, false, false, false},
      {true, true, false, false},
      {true, false, true, false},
  };
  for (const Case& c : cases) {
    // Without this reset, a case after a "dead" one would begin in "death".
    anim.on_load();  // back to "walk"
    anim.set_bool("walking", c.walking);
    anim.set_bool("punch", c.punch);
    anim.set_bool("dead", c.dead);
    anim.advance(0.01f);
    float y = pose().at(0).transform.transform_point({}).y;
    EXPECT_FLOAT_EQ(y, c.raised ? 2.0f : 1.0f)
        << "walking " << c.walking << " punch " << c.punch << " dead " << c.dead;
  }
}

// The pivot is the top of the leg, 0.4 + 0.8 / 2 = 0.8, and half a phase between the legs makes
// their feet mirror each other. A foot 0.8 below its hip reaches at most 0.8 * sin(30) = 0.4 along
// Z.
TEST_F(Posing, LegsSwingAgainstEachOtherAboutTheirHips) {
  model.box({-0.15f, 0.4f, 0}, {0.2f, 0.8f, 0.2f}, kGrey)
      .named("leg_l")
      .pivot_at({-0.15f, 0.8f, 0});
  model.box({0.15f, 0.4f, 0}, {0.2f, 0.8f, 0.2f}, kGrey).named("leg_r").pivot_at({0.15f, 0.8f, 0});
  model.swing("leg_l", {30, 0, 0}, 1);
  model.swing("leg_r", {30, 0, 0}, 1).phased(0.5f);
  load();
  float widest = 0;
  for (float clock = 0; clock < 1; clock += 0.1f) {
    auto parts = pose(clock, 0.1f);
    Vec3 hip_l = parts[0].transform.transform_point({0, 0.5f, 0});
    Vec3 foot_l = parts[0].transform.transform_point({0, -0.5f, 0});
    Vec3 foot_r = parts[1].transform.transform_point({0, -0.5f, 0});
    expect_near(hip_l, {-0.15f, 0.8f, 0});  // the hip stays put
    EXPECT_NEAR(foot_l.z, -foot_r.z, 1e-4f);
    EXPECT_LE(std::fabs(foot_l.z), 0.8f * std::sin(30 * 3.14159265f / 180) + 1e-4f);
    widest = std::max(widest, std::fabs(foot_l.z));
  }
  // Legs that never moved would pass the checks in the loop, so this asks for real motion.
  EXPECT_GT(widest, 0.3f);
}

// The head is 1.75 - 0.5 = 1.25 above the body's pivot, and that distance becomes its sideways
// offset. Either side is accepted.
TEST_F(Posing, AChildPartFollowsItsParentsMotion) {
  model.box({0, 1, 0}, {0.5f, 1, 0.3f}, kGrey).named("body").pivot_at({0, 0.5f, 0});
  model.sphere({0, 1.75f, 0}, 0.4f, kGrey).named("head").child_of("body");
  model.hold("body", {0, 0, 90}).fading(0);
  load();
  auto parts = pose();
  // Turned 90 degrees about Z at the hips, the head lies level with them.
  EXPECT_NEAR(parts[1].transform.transform_point({}).y, 0.5f, 1e-4f);
  EXPECT_NEAR(std::fabs(parts[1].transform.transform_point({}).x), 1.25f, 1e-4f);
}

// The parameter times 1/250 is held between -1 and 1: 125 gives 0.5, while 1000 would give 4 and
// stops at 1.
TEST_F(Posing, AFloatParameterScalesTheMotionWithinItsRange) {
  model.box({0, 1, 0}, {1, 1, 1}, kGrey);
  model.hold("", {}, {1, 0, 0}).scaled_by("YatayHareket", 1.0f / 250).fading(0);
  load();
  const std::pair<float, float> cases[] = {{0, 0}, {125, 0.5f}, {250, 1}, {1000, 1}, {-400, -1}};
  for (auto [steer, x] : cases) {
    anim.set_float("YatayHareket", steer);
    EXPECT_NEAR(pose().at(0).transform.transform_point({}).x, x, 1e-5f) << steer;
  }
}

// At 90 degrees a second, clocks 10 and 11 give 900 and 990 degrees, which are at right angles.
// The dt is 0 in both calls, so the turn comes from the clock alone.
TEST_F(Posing, ASpinTurnsAtItsRateWhateverTheClock) {
  model.box({0, 1, 0}, {1, 0.2f, 0.2f}, kGrey).named("crate").glowing(0.5f);
  model.spin("crate", {0, 90, 0});
  load();
  Vec3 a = pose(10).at(0).transform.transform_direction({1, 0, 0});
  Vec3 b = pose(11).at(0).transform.transform_direction({1, 0, 0});
  EXPECT_NEAR(engine::dot(a, b), 0, 1e-3f);  // a quarter turn in one second
  EXPECT_FLOAT_EQ(pose(11).at(0).glow, 0.5f);
}

// A link to a name that is not found leaves the part drawn. A linked entity at scale 0 or inactive
// removes its part, and scale 2 doubles the 0.4 sphere to 0.8.
TEST_F(Posing, LinkedPartsFollowTheirEntitysActivityAndScale) {
  engine::Entity& head = w.scene().create("head", &e);
  model.sphere({0, 1.7f, 0}, 0.4f, kGrey).linked_to("head");
  model.sphere({0, 0, 0}, 0.4f, kGrey).linked_to("no such part");
  load();
  EXPECT_EQ(pose().size(), 2u);
  head.set_local_scale({0, 0, 0});  // a head shot
  EXPECT_EQ(pose().size(), 1u);
  head.set_local_scale({2, 2, 2});
  expect_near(pose().at(0).transform.transform_direction({1, 0, 0}), {0.8f, 0, 0});
  head.set_active(false);
  EXPECT_EQ(pose().size(), 1u);
}

// The rule stays off while the "diz" entity has its normal scale and starts once that is zero.
TEST_F(Posing, AKneeShotAwayLeavesALimpAboutTheFeet) {
  engine::Entity& knee = w.scene().create("diz", &e);
  model.box({0, 0, 0}, {0.5f, 1, 0.3f}, kGrey);
  model.hold("", {0, 0, 20}, {0, -0.3f, 0}).without("diz").about({0, -1, 0}).fading(0);
  load();
  expect_near(pose().at(0).transform.transform_point({}), {0, 0, 0});
  knee.set_local_scale({0, 0, 0});
  // Leaning 20 degrees about the feet 1 below, then lowered by 0.3.
  float a = 20 * 3.14159265f / 180;
  // The centre is 1 above the pivot, so the lean takes it to cos(a) - 1 in height, and the offset
  // takes off 0.3 more: about (-0.34, -0.36, 0).
  expect_near(pose().at(0).transform.transform_point({}), {-std::sin(a), std::cos(a) - 1.3f, 0});
}

TEST_F(Posing, CopiesVaryInShadeButGlowKeepsItsColour) {
  model.box({}, {1, 1, 1}, kGrey);
  model.box({}, {1, 1, 1}, kGrey).glowing(1);
  model.shade_variation = 0.2f;
  engine::Entity& copy = w.scene().instantiate(e, {});
  load();
  std::vector<PosedPart> theirs;
  copy.get<engine::Model>()->pose(0, 0, theirs);
  auto ours = pose();
  EXPECT_NE(ours[0].color.r, theirs[0].color.r);
  for (const auto& parts : {ours, theirs}) {
    // A variation of 0.2 may shift 0.5 by a fifth of itself, 0.1 either way.
    EXPECT_NEAR(parts[0].color.r, 0.5f, 0.1f + 1e-6f);
    EXPECT_FLOAT_EQ(parts[1].color.r, 0.5f);
  }
}

// Of the full height 2, the two half caps take 0.4, leaving a cylinder of 1.6. The caps are
// centred on its ends, at 1 - 0.8 and 1 + 0.8, and keep an even scale of 0.4.
TEST_F(Posing, ACapsuleKeepsRoundCapsWhenStretched) {
  model.capsule({0, 1, 0}, 0.4f, 2, kGrey);
  load();
  auto parts = pose();
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].shape, engine::Shape::Cylinder);
  expect_near(parts[0].transform.transform_direction({0, 1, 0}), {0, 1.6f, 0});
  for (int cap : {1, 2}) {
    EXPECT_EQ(parts[cap].shape, engine::Shape::Sphere);
    expect_near(parts[cap].transform.transform_direction({1, 1, 1}), {0.4f, 0.4f, 0.4f});
  }
  expect_near(parts[1].transform.transform_point({}), {0, 0.2f, 0});
  expect_near(parts[2].transform.transform_point({}), {0, 1.8f, 0});
}

// Each rule pushes along its own axis, so the final position shows which ones applied: a state
// condition or a parameter scale keeps a rule off when there is no controller to ask.
TEST_F(Posing, WithoutAControllerOnlyUnconditionalRulesApply) {
  testing_support::TestWorld bare;
  auto& crate = bare.scene().create("crate");
  auto& m = crate.add<engine::Model>();
  m.box({}, {1, 1, 1}, kGrey);
  m.hold("", {}, {0, 1, 0}).fading(0);
  m.hold("", {}, {5, 0, 0}).in_state("walk").fading(0);
  m.hold("", {}, {0, 0, 5}).scaled_by("speed", 1).fading(0);
  bare.scene().flush_loads();
  std::vector<PosedPart> out;
  m.pose(0, 0, out);
  expect_near(out.at(0).transform.transform_point({}), {0, 1, 0});
}

// The model has a part to draw, so the empty result comes from the flag.
TEST_F(Posing, AHiddenModelDrawsNothing) {
  model.box({}, {1, 1, 1}, kGrey);
  model.visible = false;
  load();
  EXPECT_TRUE(pose().empty());
}

}  // namespace
