// The frame tick reaches every component that has one, also through a base class of its own,
// in creation order; components that wait on an inactive entity start the frame it wakes,
// however long they waited and however it woke.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace {

using testing_support::TestWorld;

std::vector<std::string> ticks;

class Ticks : public engine::ComponentOf<Ticks> {
 public:
  void update() override { ticks.push_back(entity().name); }
};
class TicksThroughItsBase : public engine::ComponentOf<TicksThroughItsBase, Ticks> {};
class Idle : public engine::ComponentOf<Idle> {
 public:
  bool started_now = false;
  void on_start() override { started_now = true; }
};

TEST(FrameTick, ReachesEveryComponentWithATickInCreationOrder) {
  ticks.clear();
  TestWorld w;
  w.scene().create("a").add<Ticks>();
  w.scene().create("idle").add<Idle>();
  w.scene().create("b").add<TicksThroughItsBase>();
  w.scene().create("c").add<Ticks>();
  w.step(2);
  EXPECT_EQ(ticks, (std::vector<std::string>{"a", "b", "c", "a", "b", "c"}));
  EXPECT_FALSE(Idle().has_frame_tick());
  EXPECT_TRUE(TicksThroughItsBase().has_frame_tick());
}

TEST(FrameTick, AWaitingComponentStartsTheFrameItsEntityWakes) {
  struct Case {
    const char* name;
    void (*wake)(engine::Entity& sleeper, engine::Entity& awake);
  };
  const Case cases[] = {
      {"its parent activated",
       [](engine::Entity& s, engine::Entity&) { s.parent()->set_active(true); }},
      {"moved under an active parent",
       [](engine::Entity& s, engine::Entity& a) { s.set_parent(&a); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    engine::Entity& asleep = w.scene().create("asleep");
    asleep.set_active(false);
    engine::Entity& awake = w.scene().create("awake");
    Idle& idle = asleep.create_child("sleeper").add<Idle>();
    w.step(5);
    // Newcomers meanwhile start as always, and the sleeper keeps waiting.
    Idle& newcomer = w.scene().create("newcomer").add<Idle>();
    w.step(3);
    EXPECT_TRUE(newcomer.started_now);
    EXPECT_FALSE(idle.started_now);
    c.wake(idle.entity(), awake);
    w.step();
    EXPECT_TRUE(idle.started_now);
  }
}

}  // namespace
