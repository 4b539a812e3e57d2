#pragma once
// An animation state machine on an entity: named bool, float and trigger parameters, states with
// a clip length, transitions on parameters or on the end of a clip, events at clip times that
// call a bound operation, and a playback speed. The renderer poses models from the state.
#include <map>
#include <string>
#include <vector>

#include "engine/core/binding.h"
#include "engine/core/component.h"

namespace engine {

class AnimController : public ComponentOf<AnimController> {
 public:
  struct Condition {
    enum Kind { BoolTrue, BoolFalse, Trigger, FloatGreater, FloatLess } kind;
    std::string parameter;
    float threshold = 0;
  };
  struct Transition {
    std::string from;  // "" or "*" means from any state
    std::string to;
    std::vector<Condition> conditions;  // all must hold
    bool on_clip_end = false;           // also requires the clip of `from` to have finished
  };
  struct Event {
    std::string state;
    float time = 0;  // seconds into the clip
    Binding call;
  };
  struct State {
    std::string name;
    float length = 1;  // clip length in seconds
    bool loop = true;
  };

  // Authoring.
  std::vector<State> states;  // the first is the entry state
  std::vector<Transition> transitions;
  std::vector<Event> events;
  float speed = 1;  // playback speed multiplier

  // Parameters. Unknown names are created on first write; reads of unknown names give 0/false.
  void set_bool(const std::string& name, bool v) { bools_[name] = v; }
  void set_float(const std::string& name, float v) { floats_[name] = v; }
  // A trigger stays set until a transition consumes it.
  void set_trigger(const std::string& name) { triggers_[name] = true; }
  void reset_trigger(const std::string& name) { triggers_[name] = false; }
  bool get_bool(const std::string& name) const;
  float get_float(const std::string& name) const;
  bool trigger_set(const std::string& name) const;

  // Playback state.
  const std::string& state() const { return current_; }
  float state_time() const { return time_; }  // seconds into the current clip
  // How far through the clip, 0..1 (loops wrap).
  float normalized_time() const;

  // Advances by dt * speed (a negative speed holds the clip still): fires the events passed,
  // then takes the first transition whose conditions hold, at most one per advance. Triggers a
  // transition uses are cleared. Does nothing before on_load or without states.
  void advance(float dt);
  // Enters the first state; its events at time 0 fire at the first advance.
  void on_load() override;

 private:
  const State* find_state(const std::string& name) const;
  // Fires the events of `s` whose clip time lies in (from, to], or [from, to] if `from_start`.
  void fire_events(const State& s, double from, double to, bool from_start);
  bool holds(const Condition& c) const;
  void take_transition(bool clip_finished);

  std::map<std::string, bool> bools_;
  std::map<std::string, float> floats_;
  std::map<std::string, bool> triggers_;
  std::string current_;
  float time_ = 0;
  bool entering_ = true;  // the clip has just begun: events at time 0 are still to fire
};

}  // namespace engine
