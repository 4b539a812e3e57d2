#pragma once
// The authored half of an AnimController: its states, transitions and events, and the look-ups
// derived from them alone. Every copy of a template shares one (a fill of the road copies dozens
// of zombies at once); a controller takes its own copy before its first edit, so an edit never
// reaches another controller.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/binding.h"

namespace engine {

struct AnimCondition {
  enum Kind { BoolTrue, BoolFalse, Trigger, FloatGreater, FloatLess } kind;
  std::string parameter;
  float threshold = 0;
};

struct AnimTransition {
  std::string from;  // "" or "*" means from any state
  std::string to;
  std::vector<AnimCondition> conditions;  // all must hold
  bool on_clip_end = false;               // also requires the clip of `from` to have finished
};

struct AnimEvent {
  std::string state;
  float time = 0;  // seconds into the clip
  Binding call;
};

struct AnimState {
  std::string name;
  float length = 1;  // clip length in seconds
  bool loop = true;
};

// Bools, triggers and floats are separate name spaces: a bool and a trigger may share a name.
enum class AnimParamKind : std::uint8_t { Bool, Trigger, Float };

struct AnimMachine {
  std::vector<AnimState> states;  // the first is the entry state
  std::vector<AnimTransition> transitions;
  std::vector<AnimEvent> events;

  // Names resolved to indices, so a controller advances without comparing strings. A state is
  // known by its first index (a name given twice means the first state of that name), and every
  // parameter a condition names gets a slot in each controller's flat list of values.
  struct Slot {
    AnimParamKind kind;
    std::string name;
  };
  struct Check {
    AnimCondition::Kind kind;
    std::uint32_t slot;
    float threshold;
  };
  struct Path {  // a transition whose target exists (the others are never taken)
    std::uint32_t transition;
    int to;          // state index
    bool from_any;   // may leave any state
    bool triggered;  // one of its conditions is a trigger
    bool on_clip_end;
    std::uint32_t first_check, check_count;  // in `checks`
  };
  // Filled on first use; an edit clears it. Never changes while the machine is shared, since a
  // shared machine is never edited.
  struct Named {
    std::string name;
    std::uint32_t slot;
  };
  struct Resolved {
    bool done = false;
    std::vector<Slot> slots;
    std::vector<Named> by_kind[3];  // the slots of each AnimParamKind, for look-ups by name
    std::vector<Check> checks;
    std::vector<Path> paths;
    // Per state, the paths that may leave it, in authored order, as ranges of `path_index`.
    std::vector<std::uint32_t> path_begin;  // states + 1 entries
    std::vector<std::uint32_t> path_index;
    // Per state, the events authored on its name, in authored order, as ranges of `event_index`.
    std::vector<std::uint32_t> event_begin;  // states + 1 entries
    std::vector<std::uint32_t> event_index;
  };
  mutable Resolved resolved;

  const Resolved& resolve() const;
  // The first state named `name`, or -1.
  int state_index(std::string_view name) const;
};

// The slot of parameter `name` of `kind`, or -1 if no condition of `r` names it.
int find_slot(const AnimMachine::Resolved& r, AnimParamKind kind, std::string_view name);

}  // namespace engine
