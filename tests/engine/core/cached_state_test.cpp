// World transforms and activity are kept between questions: whatever changes up the chain, an
// entity answers exactly what a freshly built twin of its chain, never asked before, answers.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/test_world.h"

namespace {

using engine::Entity;
using engine::Quat;
using engine::Vec3;
using testing_support::TestWorld;

// Checks that answers an entity has already given about its world transform and activity never go
// stale. A three-level chain is built and questioned, one thing in it is changed, and it is
// questioned again. The expected values come from a twin rebuilt from local values alone, which
// has no earlier answers to fall back on. The order matters: without the questions before the
// change, there would be no old answer to catch.
struct Chain {
  Entity* top;
  Entity* mid;
  Entity* leaf;
};

Chain build(engine::Scene& s) {
  // Turn, uneven scale and offset are spread over the levels, so a leaf that misses a change above
  // it ends up in a visibly different place.
  Entity& top = s.create("top");
  top.set_local_position({3, -1, 7});
  top.set_local_rotation(Quat::euler({10, 20, 30}));
  Entity& mid = top.create_child("mid");
  mid.set_local_position({0.5f, 2, -4});
  mid.set_local_scale({1.5f, 0.5f, 2});
  Entity& leaf = mid.create_child("leaf");
  leaf.set_local_position({1, 1, 1});
  leaf.set_local_rotation(Quat::euler({0, 45, 0}));
  return {&top, &mid, &leaf};
}

// A twin of `e`'s chain made now from its local values alone.
Entity& twin(engine::Scene& s, const Entity& e) {
  // Recurses to the root first, so every ancestor gets a twin of its own; for the leaf of a chain
  // that adds three entities to the scene.
  Entity* parent = e.parent() ? &twin(s, *e.parent()) : nullptr;
  Entity& t = s.create("twin", parent);
  t.set_local_position(e.local_position());
  t.set_local_rotation(e.local_rotation());
  t.set_local_scale(e.local_scale());
  // Copies the entity's own flag, not the effective one, so the twin has to work out activity from
  // its ancestors too.
  t.set_active(e.active_self());
  return t;
}

void expect_same(const Entity& e, const Entity& fresh) {
  EXPECT_EQ(e.position(), fresh.position());
  EXPECT_EQ(e.rotation(), fresh.rotation());
  EXPECT_EQ(e.lossy_scale(), fresh.lossy_scale());
  EXPECT_EQ(e.active_in_hierarchy(), fresh.active_in_hierarchy());
}

TEST(CachedState, EveryChangeUpTheChainReachesWhatWasAskedBefore) {
  struct Case {
    const char* name;
    std::function<void(Chain&, engine::Scene&)> change;
  };
  const Case cases[] = {
      {"top moved",
       [](Chain& c, auto&) {
         c.top->set_local_position({-2, 5, 1});
       }},
      {"top turned", [](Chain& c, auto&) { c.top->rotate_local(Vec3::up(), 33); }},
      {"mid scaled",
       [](Chain& c, auto&) {
         c.mid->set_local_scale({3, 1, 1});
       }},
      {"mid placed in world",
       [](Chain& c, auto&) {
         // The twin is rebuilt from the local position this leaves behind, so the check is that
         // local and world values agree, not that the result is 9, 9, 9.
         c.mid->set_position({9, 9, 9});
       }},
      {"leaf turned in world", [](Chain& c, auto&) { c.leaf->set_rotation(Quat::identity()); }},
      {"top deactivated", [](Chain& c, auto&) { c.top->set_active(false); }},
      {"mid deactivated and back",
       [](Chain& c, auto&) {
         c.mid->set_active(false);
         // Asked while inactive, so that "inactive" is the latest answer and switching back has to
         // replace it. Without this the leaf could pass on its answer from before both changes.
         c.leaf->active_in_hierarchy();
         c.mid->set_active(true);
       }},
      {"mid made a root", [](Chain& c, auto&) { c.mid->set_parent(nullptr); }},
      {"leaf moved under another parent",
       [](Chain& c, engine::Scene& s) {
         Entity& other = s.create("other");
         other.set_local_position({100, 0, 0});
         // The new parent is both far away and inactive, so the move has to refresh the leaf's
         // transform and its activity.
         other.set_active(false);
         c.leaf->set_parent(&other);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    TestWorld w;
    Chain c = build(w.scene());
    expect_same(*c.leaf, twin(w.scene(), *c.leaf));  // asked once, so all three keep answers
    expect_same(*c.mid, twin(w.scene(), *c.mid));
    k.change(c, w.scene());
    expect_same(*c.leaf, twin(w.scene(), *c.leaf));
    expect_same(*c.mid, twin(w.scene(), *c.mid));
    expect_same(*c.top, twin(w.scene(), *c.top));
  }
}

TEST(CachedState, ACopyOfATemplateAnswersForItsOwnPlace) {
  TestWorld w;
  Chain c = build(w.scene());
  // Gives the original leaf an answer before copying, one the copy must not repeat as its own.
  c.leaf->position();
  Entity& copy = w.scene().instantiate(*c.top, {0, 0, -50}, Quat::euler({0, 90, 0}));
  const Entity& leaf = *copy.find("mid/leaf");
  expect_same(leaf, twin(w.scene(), leaf));
  EXPECT_FALSE(leaf.position() == c.leaf->position());
}

}  // namespace
