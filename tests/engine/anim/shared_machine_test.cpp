// Copies of a template share its state machine (states, transitions, events) instead of copying
// it, yet behave as if each had its own: a template edit reaches later copies only, a copy's
// edit that copy only, and a copy plays exactly as a controller authored on its own does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/anim_controller.h"
#include "tests/support/recorder.h"
#include "tests/support/test_world.h"

namespace {

using engine::AnimController;
using Cond = AnimController::Condition;
using testing::ElementsAre;
using testing_support::Journal;

// Notes each event it gets with the state and clip time of the controller on its entity.
class Listener : public engine::ComponentOf<Listener> {
 public:
  Journal* journal = nullptr;
  void step() {
    auto* anim = get<AnimController>();
    journal->push_back(anim->state() + "@" + std::to_string(std::lround(anim->state_time() * 100)));
  }
};

// A walker: hit and die on triggers from any state, dancing while the music plays on a beat,
// a zero-length state, and events at the start, inside and at the end of clips.
void author(AnimController& anim, Listener& listener) {
  anim.edit_states() = {{"walk", 1.0f, true},
                        {"hit", 0.4f, false},
                        {"dance", 0.5f, true},
                        {"blink", 0, false},
                        {"die", 1.5f, false}};
  anim.edit_transitions() = {
      {"*", "die", {{Cond::Trigger, "dead"}}},
      {"walk", "hit", {{Cond::Trigger, "hit"}}},
      {"hit", "walk", {}, true},
      {"walk", "dance", {{Cond::BoolTrue, "music"}, {Cond::FloatGreater, "beat", 0.5f}}},
      {"dance", "walk", {{Cond::BoolFalse, "music"}}},
      {"dance", "blink", {{Cond::FloatLess, "beat", -1}}},
      {"blink", "dance", {}, true},
      {"", "walk", {{Cond::Trigger, "reset"}}},
      {"walk", "nowhere", {}},  // a state that does not exist: never taken
  };
  for (auto [state, time] : {std::pair{"walk", 0.0f},
                             {"walk", 0.5f},
                             {"hit", 0.4f},
                             {"dance", 0.0f},
                             {"blink", 0.0f},
                             {"die", 0.2f}})
    anim.edit_events().push_back({state, time, engine::Binding(listener, &Listener::step)});
}

struct Walkers {
  testing_support::TestWorld w;
  Journal template_journal;

  engine::Entity& walker() {
    return w.engine.templates().get_or_build("walker", [this](engine::Entity& t) {
      auto& anim = t.add<AnimController>();
      auto& listener = t.add<Listener>();
      listener.journal = &template_journal;
      author(anim, listener);
    });
  }
  AnimController& templ() { return *walker().get<AnimController>(); }
  engine::Entity& copy(const engine::Entity& of, Journal& journal) {
    engine::Entity& c = w.scene().instantiate(of, {});
    c.get<Listener>()->journal = &journal;
    w.scene().flush_loads();
    return c;
  }
  AnimController& copy(Journal& journal) { return *copy(walker(), journal).get<AnimController>(); }
};

struct SharedMachine : testing::Test, Walkers {
  Journal journal;
};

TEST_F(SharedMachine, CopiesShareTheTemplatesMachineUntilOneIsEdited) {
  AnimController& a = copy(journal);
  AnimController& b = copy(journal);
  EXPECT_TRUE(a.shares_machine_with(templ()));
  EXPECT_TRUE(b.shares_machine_with(templ()));
  EXPECT_EQ(&a.transitions(), &templ().transitions());

  a.edit_states().push_back({"run", 0.5f, true});
  EXPECT_FALSE(a.shares_machine_with(templ()));
  EXPECT_TRUE(b.shares_machine_with(templ()));
  EXPECT_EQ(a.states().size(), 6u);
  EXPECT_EQ(templ().states().size(), 5u);
  // Once unshared, further edits stay in the copy's own machine.
  const auto* own = &a.states();
  a.edit_transitions().clear();
  EXPECT_EQ(&a.states(), own);
  EXPECT_EQ(b.transitions().size(), 9u);

  AnimController empty;
  EXPECT_TRUE(empty.states().empty() && empty.transitions().empty() && empty.events().empty());
  EXPECT_FALSE(empty.shares_machine_with(AnimController{}));
}

// Every part of the machine, edited on the template after a copy was made, or on that copy.
TEST_F(SharedMachine, EditsAfterCopyingReachWhatTheyReachedWhenEveryCopyHadItsOwn) {
  struct Edit {
    const char* what;
    std::function<void(AnimController&)> apply;
    std::function<bool(const AnimController&)> applied;
  };
  const Edit edits[] = {
      {"a state added",
       [](AnimController& a) {
         a.edit_states().push_back({"run", 1, true});
       },
       [](const AnimController& a) { return a.states().size() == 6; }},
      {"a clip's length", [](AnimController& a) { a.edit_states()[1].length = 2; },
       [](const AnimController& a) { return a.states()[1].length == 2; }},
      {"a transition removed", [](AnimController& a) { a.edit_transitions().pop_back(); },
       [](const AnimController& a) { return a.transitions().size() == 8; }},
      {"an event's time", [](AnimController& a) { a.edit_events()[1].time = 0.25f; },
       [](const AnimController& a) { return a.events()[1].time == 0.25f; }},
  };
  for (const Edit& e : edits) {
    for (bool on_template : {true, false}) {
      SCOPED_TRACE(std::string(e.what) + (on_template ? " on the template" : " on a copy"));
      Walkers t;  // each case builds its template anew
      Journal j;
      AnimController& earlier = t.copy(j);
      AnimController& sibling = t.copy(j);
      e.apply(on_template ? t.templ() : earlier);
      AnimController& later = t.copy(j);
      EXPECT_EQ(e.applied(t.templ()), on_template);
      EXPECT_EQ(e.applied(earlier), !on_template);
      EXPECT_FALSE(e.applied(sibling));
      EXPECT_EQ(e.applied(later), on_template);
      EXPECT_TRUE(later.shares_machine_with(t.templ()));
    }
  }
}

// A script of parameter writes, with names no transition mentions among them, played on a copy
// and on a controller authored on its own entity: every state, clip time, parameter and event
// the same.
TEST_F(SharedMachine, ACopyPlaysAsAControllerOfItsOwn) {
  struct Write {
    std::function<void(AnimController&)> apply;
    int frames;
  };
  const Write script[] = {
      {[](AnimController&) {}, 40},
      {[](AnimController& a) { a.set_trigger("hit"); }, 30},
      {[](AnimController& a) { a.set_bool("music", true); }, 10},
      {[](AnimController& a) { a.set_float("beat", 0.7f); }, 50},
      {[](AnimController& a) { a.set_float("beat", -2); }, 3},
      {[](AnimController& a) { a.set_float("speed", 3.5f); }, 5},  // no transition reads these
      {[](AnimController& a) { a.set_bool("aim", true); }, 5},
      {[](AnimController& a) { a.set_trigger("wave"); }, 5},
      {[](AnimController& a) { a.set_bool("music", false); }, 20},
      {[](AnimController& a) { a.set_trigger("reset"); }, 2},
      {[](AnimController& a) { a.set_trigger("reset"); }, 2},  // restarts walk
      {[](AnimController& a) { a.speed = 2.5f; }, 40},
      {[](AnimController& a) {
         a.set_trigger("hit");
         a.reset_trigger("hit");
       },
       10},
      {[](AnimController& a) {
         a.set_trigger("dead");
         a.set_trigger("hit");
       },
       120},
  };
  Journal own_journal;
  engine::Entity& own = w.scene().create("own");
  auto& own_anim = own.add<AnimController>();
  auto& listener = own.add<Listener>();
  listener.journal = &own_journal;
  author(own_anim, listener);
  AnimController& c = copy(journal);
  ASSERT_TRUE(c.shares_machine_with(templ()));

  auto note = [](AnimController& a, Journal& j) {
    j.push_back(a.state() + " " + std::to_string(a.state_time()) + " " +
                std::to_string(a.normalized_time()) + " " + std::to_string(a.get_float("beat")) +
                std::to_string(a.get_float("speed")) + std::to_string(a.get_bool("aim")) +
                std::to_string(a.trigger_set("wave")) + std::to_string(a.trigger_set("hit")) +
                std::to_string(a.get_bool("hit")));
  };
  for (const Write& s : script) {
    s.apply(c);
    s.apply(own_anim);
    for (int f = 0; f < s.frames; ++f) {
      c.advance(1.0f / 30);
      own_anim.advance(1.0f / 30);
      note(c, journal);
      note(own_anim, own_journal);
    }
  }
  EXPECT_EQ(journal, own_journal);
  EXPECT_EQ(c.state(), "die");
  EXPECT_TRUE(template_journal.empty()) << "a copy's events call the copy's own listener";
}

TEST_F(SharedMachine, ACopyKeepsTheTemplatesParametersAndItsOwnCalls) {
  templ().set_bool("music", true);
  templ().set_float("beat", 1);
  templ().set_float("speed", 2);
  AnimController& c = copy(journal);
  EXPECT_TRUE(c.get_bool("music"));
  EXPECT_EQ(c.get_float("speed"), 2);
  c.advance(0.1f);
  EXPECT_EQ(c.state(), "dance");
  c.advance(0.1f);

  // A copy of a copy, and a copy that then edits its machine, still call their own listeners.
  Journal second_journal;
  AnimController& second = *copy(c.entity(), second_journal).get<AnimController>();
  second.edit_states()[2].length = 0.25f;  // loaded into walk: the beat is too weak to dance
  second.set_float("beat", 0);
  second.advance(0.01f);
  c.advance(0.5f);
  EXPECT_THAT(journal, ElementsAre("walk@10", "dance@0", "dance@10"));
  EXPECT_THAT(second_journal, ElementsAre("walk@1"));
  EXPECT_TRUE(template_journal.empty());
}

TEST_F(SharedMachine, ParametersAndStateOutliveAnEditMidPlay) {
  AnimController& c = copy(journal);
  c.set_bool("crouch", true);  // unknown until the edit below
  c.set_bool("music", true);
  c.advance(0.1f);
  c.advance(0.3f);
  ASSERT_EQ(c.state(), "walk");
  // A state in front of the current one, and a transition reading the early write.
  auto& states = c.edit_states();
  states.insert(states.begin(), {"idle", 1, true});
  c.edit_transitions().insert(c.edit_transitions().begin(),
                              {"walk", "idle", {{Cond::BoolTrue, "crouch"}}});
  EXPECT_EQ(c.state(), "walk");
  EXPECT_FLOAT_EQ(c.normalized_time(), 0.4f);
  EXPECT_TRUE(c.get_bool("music"));
  c.advance(0.1f);
  EXPECT_EQ(c.state(), "idle");
  EXPECT_TRUE(c.get_bool("crouch"));
  EXPECT_THAT(journal, ElementsAre("walk@10", "walk@50"));
  EXPECT_EQ(templ().state(), "") << "the template never played";
}

}  // namespace
