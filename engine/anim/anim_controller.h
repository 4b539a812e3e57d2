#pragma once
// An animation state machine on an entity: named bool, float and trigger parameters, states with
// a clip length, transitions on parameters or on the end of a clip, events at clip times that
// call a bound operation, and a playback speed. The renderer poses models from the state.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/anim_machine.h"
#include "engine/core/component.h"

namespace engine {

// Copies of a controller share its states, transitions and events until one of them is edited
// (see AnimMachine), so copying a template costs a pointer, not its state machine; each copy
// keeps its own parameters, playback and speed.
class AnimController : public ComponentOf<AnimController> {
 public:
  using Condition = AnimCondition;
  using Transition = AnimTransition;
  using Event = AnimEvent;
  using State = AnimState;

  AnimController() = default;
  AnimController(const AnimController& other);

  // Authoring.
  float speed = 1;                           // playback speed multiplier
  const std::vector<State>& states() const;  // the first is the entry state
  const std::vector<Transition>& transitions() const;
  const std::vector<Event>& events() const;
  // The lists of this controller alone, to write (a shared machine is copied first). Write
  // through what these return before the controller is next copied or advanced: a copy shares
  // what is there, and an advance resolves the names it finds.
  std::vector<State>& edit_states() { return edit().states; }
  std::vector<Transition>& edit_transitions() { return edit().transitions; }
  std::vector<Event>& edit_events() { return edit().events; }
  // True if this controller and `other` run the very same states, transitions and events.
  bool shares_machine_with(const AnimController& other) const {
    return machine_ && machine_ == other.machine_;
  }

  // Parameters. Unknown names are created on first write; reads of unknown names give 0/false.
  void set_bool(std::string_view name, bool v) {
    write(AnimParamKind::Bool, name, v ? 1.0f : 0.0f);
  }
  void set_float(std::string_view name, float v) { write(AnimParamKind::Float, name, v); }
  // A trigger stays set until a transition consumes it.
  void set_trigger(std::string_view name) { write(AnimParamKind::Trigger, name, 1); }
  void reset_trigger(std::string_view name) { write(AnimParamKind::Trigger, name, 0); }
  bool get_bool(std::string_view name) const { return read(AnimParamKind::Bool, name) != 0; }
  float get_float(std::string_view name) const { return read(AnimParamKind::Float, name); }
  bool trigger_set(std::string_view name) const { return read(AnimParamKind::Trigger, name) != 0; }

  // Playback state.
  const std::string& state() const;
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
  AnimMachine& edit();
  // Lays the parameters and the current state out by the machine's indices (after an edit).
  void bind();
  // Keeps parameters and the current state by name while the machine is being edited.
  void unbind();
  void write(AnimParamKind kind, std::string_view name, float v);
  float read(AnimParamKind kind, std::string_view name) const;
  const State* current_state() const;
  const Binding& call_of(std::uint32_t event) const;
  // Fires the events of state `s` whose clip time lies in (from, to], or [from, to] if
  // `from_start`.
  void fire_events(int s, double from, double to, bool from_start);
  bool all_hold(const AnimMachine::Resolved& r, const AnimMachine::Path& p) const;
  void take_transition(bool clip_finished);
  void take_transition_by_name(bool clip_finished);
  void enter(const AnimMachine::Path& p);

  std::shared_ptr<AnimMachine> machine_;  // null until the first edit
  // A copy's event calls, remapped to its own entities; empty while the machine's own calls
  // are this controller's (it authored them, or edited its machine since).
  std::vector<Binding> calls_;
  bool own_calls_ = false;

  // While bound, a parameter a condition names lives in its slot of `values_` (missing slots
  // read 0); every other name lives in `others_`. While unbound, every name lives in `others_`.
  bool bound_ = false;
  std::vector<float> values_;
  struct Other {
    std::string name;
    float value;
  };
  std::vector<Other> others_[3];  // by AnimParamKind; a few names at most

  // The current state: its first index while bound and found, else -1 and its name here.
  int current_ = -1;
  std::string current_name_;
  float time_ = 0;
  bool entering_ = true;  // the clip has just begun: events at time 0 are still to fire
};

}  // namespace engine
