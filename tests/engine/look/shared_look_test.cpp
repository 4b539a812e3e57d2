// Copies of a template share its look (parts and pose rules) instead of copying it, yet every
// edit behaves as if each copy had its own: a template edit reaches later copies only, a copy's
// edit reaches that copy only, and posing reads the same whichever look a model draws from.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/look/model.h"
#include "tests/support/test_world.h"

namespace {

using engine::Model;
using engine::PosedPart;

constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kRed{0.8f, 0.1f, 0.1f, 1};

struct Walkers {
  testing_support::TestWorld w;

  // A small walker: a body, an arm that follows it, a head linked to an entity that can be shot
  // away, and rules that need no controller nor the clock, so every copy poses alike.
  engine::Entity& walker() {
    return w.engine.templates().get_or_build("walker", [](engine::Entity& t) {
      t.create_child("kafa");
      auto& m = t.add<Model>();
      m.box({0, 1, 0}, {0.5f, 1, 0.3f}, kGrey).named("body").pivot_at({0, 0.5f, 0});
      m.box({0.4f, 1.2f, 0}, {0.2f, 0.6f, 0.2f}, kGrey).named("arm").child_of("body");
      m.sphere({0, 1.8f, 0}, 0.4f, kGrey).linked_to("kafa");
      m.capsule({0, 0.4f, 0}, 0.2f, 0.8f, kGrey);
      m.hold("body", {10, 0, 5}, {0, 0.1f, 0}).fading(0.5f);
      m.hold("arm", {-40, 0, 0}).glowing(0.5f).fading(0);
      m.hold("", {0, 0, 15}).without("kafa").about({0, 0, 0}).fading(0);
    });
  }
  Model& model(engine::Entity& e) { return *e.get<Model>(); }
  engine::Entity& copy() {
    engine::Entity& c = w.scene().instantiate(walker(), {});
    w.scene().flush_loads();
    return c;
  }
  static std::vector<PosedPart> pose(Model& m, float dt = 0) {
    std::vector<PosedPart> out;
    m.pose(0, dt, out);
    return out;
  }
};

struct SharedLook : testing::Test, Walkers {};

// Bit for bit, not merely close: sharing must not change a single posed value.
void expect_same(const std::vector<PosedPart>& a, const std::vector<PosedPart>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].shape, b[i].shape) << i;
    EXPECT_EQ(std::memcmp(&a[i].transform, &b[i].transform, sizeof a[i].transform), 0) << i;
    EXPECT_EQ(std::memcmp(&a[i].color, &b[i].color, sizeof a[i].color), 0) << i;
    EXPECT_EQ(std::memcmp(&a[i].glow, &b[i].glow, sizeof a[i].glow), 0) << i;
  }
}

TEST_F(SharedLook, CopiesShareTheTemplatesLookUntilOneIsEdited) {
  Model& templ = model(walker());
  Model& a = model(copy());
  Model& b = model(copy());
  EXPECT_TRUE(a.shares_look_with(templ));
  EXPECT_TRUE(b.shares_look_with(templ));
  EXPECT_EQ(&a.parts(), &templ.parts());

  a.box({}, {1, 1, 1}, kRed);
  EXPECT_FALSE(a.shares_look_with(templ));
  EXPECT_TRUE(b.shares_look_with(templ));
  EXPECT_EQ(a.parts().size(), 5u);
  EXPECT_EQ(templ.parts().size(), 4u);
  EXPECT_EQ(b.parts().size(), 4u);
  // Once unshared, further edits stay in the copy's own look.
  const auto* own = &a.parts();
  a.hold("", {}, {0, 1, 0});
  EXPECT_EQ(&a.parts(), own);
  EXPECT_EQ(templ.rules().size(), 3u);

  Model empty;
  EXPECT_TRUE(empty.parts().empty());
  EXPECT_FALSE(empty.shares_look_with(Model{}));
}

// Every way of writing a look, applied to a template after one copy was made, or to that copy:
// the template rule (later copies see a template's edit, earlier ones do not) and a copy's
// edit staying its own.
TEST_F(SharedLook, EditsAfterCopyingReachWhatTheyReachedWhenEveryCopyHadItsOwn) {
  struct Edit {
    const char* what;
    std::function<void(Model&)> apply;
    std::function<bool(const Model&)> applied;
  };
  const Edit edits[] = {
      {"a part added", [](Model& m) { m.cone({}, 1, 1, kRed); },
       [](const Model& m) { return m.parts().size() == 5; }},
      {"a rule added",
       [](Model& m) {
         m.spin("arm", {0, 90, 0});
       },
       [](const Model& m) { return m.rules().size() == 4; }},
      {"a part's colour", [](Model& m) { m.edit_parts()[0].color = kRed; },
       [](const Model& m) { return m.parts()[0].color.r == kRed.r; }},
      {"a rule's turn",
       [](Model& m) {
         m.edit_rules()[1].turn = {0, 0, 90};
       },
       [](const Model& m) { return m.rules()[1].turn.z == 90; }},
  };
  for (const Edit& e : edits) {
    for (bool on_template : {true, false}) {
      SCOPED_TRACE(std::string(e.what) + (on_template ? " on the template" : " on a copy"));
      Walkers t;  // each case builds its template anew
      Model& templ = t.model(t.walker());
      Model& earlier = t.model(t.copy());
      Model& sibling = t.model(t.copy());
      e.apply(on_template ? templ : earlier);
      Model& later = t.model(t.copy());
      EXPECT_EQ(e.applied(templ), on_template);
      EXPECT_EQ(e.applied(earlier), !on_template);
      EXPECT_FALSE(e.applied(sibling));
      EXPECT_EQ(e.applied(later), on_template);
      EXPECT_TRUE(later.shares_look_with(templ));
    }
  }
}

TEST_F(SharedLook, ACopyPosesAsItsTemplateDoes) {
  Model& templ = model(walker());
  engine::Entity& c = copy();
  Model& m = model(c);
  expect_same(pose(m), pose(templ));
  // Fades in progress, and a part shot away.
  expect_same(pose(m, 0.1f), pose(templ, 0.1f));
  c.find("kafa")->set_local_scale({0, 0, 0});
  walker().find("kafa")->set_local_scale({0, 0, 0});
  expect_same(pose(m, 0.1f), pose(templ, 0.1f));
  EXPECT_EQ(pose(m).size(), 5u);  // the head gone, the capsule in three
}

TEST_F(SharedLook, ACopyPosesTheSameFromASharedLookAsFromItsOwn) {
  engine::Entity& c = copy();
  Model& m = model(c);
  m.shade_variation = 0.3f;  // the shade and the clock's offset are the copy's own
  std::vector<PosedPart> shared, own;
  m.pose(2.5f, 0.1f, shared);
  m.edit_parts();  // the same parts and rules, now its own
  ASSERT_FALSE(m.shares_look_with(model(walker())));
  m.pose(2.5f, 0, own);  // fades where they were
  expect_same(own, shared);
}

TEST_F(SharedLook, AnEditAfterPosingFindsTheNewParts) {
  Model& m = model(copy());
  m.hold("tail", {0, 90, 0}).fading(0);
  auto before = pose(m);
  m.box({0, 0.5f, -0.5f}, {0.1f, 0.1f, 0.6f}, kGrey).named("tail");
  auto after = pose(m);
  ASSERT_EQ(after.size(), before.size() + 1);
  // Turned a quarter about its own centre: the long side now lies along X.
  EXPECT_NEAR(std::fabs(after.back().transform.transform_direction({0, 0, 1}).x), 0.6f, 1e-5f);
}

}  // namespace
