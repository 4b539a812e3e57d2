/*
 * Compiles the authored names of a state machine into index tables. resolve() first turns
 * transitions into paths with their checks and parameter slots, then groups paths and events by
 * state. The result is cached in the machine and reused until it is reset.
 */
#include "engine/anim/anim_machine.h"

#include <algorithm>

namespace engine {

namespace {

AnimParamKind kind_of(AnimCondition::Kind k) {
  switch (k) {
    case AnimCondition::Trigger:
      return AnimParamKind::Trigger;
    case AnimCondition::FloatGreater:
    case AnimCondition::FloatLess:
      return AnimParamKind::Float;
    case AnimCondition::BoolTrue:
    case AnimCondition::BoolFalse:
      break;
  }
  return AnimParamKind::Bool;
}

bool from_any(const AnimTransition& t) {
  return t.from.empty() || t.from == "*";
}

}  // namespace

// Searches one kind only, so a bool and a trigger of the same name get different slots.
int find_slot(const AnimMachine::Resolved& r, AnimParamKind kind, std::string_view name) {
  for (const AnimMachine::Named& n : r.by_kind[static_cast<int>(kind)])
    if (n.name == name) return static_cast<int>(n.slot);
  return -1;
}

int AnimMachine::state_index(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

const AnimMachine::Resolved& AnimMachine::resolve() const {
  if (resolved.done) return resolved;
  Resolved r;
  for (std::uint32_t i = 0; i < transitions.size(); ++i) {
    const AnimTransition& t = transitions[i];
    const int to = state_index(t.to);
    // A dropped transition adds no checks, and its parameters get no slot unless another path
    // names them. Path indices can therefore differ from transition indices, which is why each
    // path stores its own.
    if (to < 0) continue;
    // The start of the check range is taken before the loop below appends this path's checks, so
    // they lie together from there on.
    Path p{i,
           to,
           from_any(t),
           false,
           t.on_clip_end,
           static_cast<std::uint32_t>(r.checks.size()),
           static_cast<std::uint32_t>(t.conditions.size())};
    for (const AnimCondition& c : t.conditions) {
      const AnimParamKind kind = kind_of(c.kind);
      int slot = find_slot(r, kind, c.parameter);
      if (slot < 0) {
        slot = static_cast<int>(r.slots.size());
        r.slots.push_back({kind, c.parameter});
        r.by_kind[static_cast<int>(kind)].push_back(
            {c.parameter, static_cast<std::uint32_t>(slot)});
      }
      r.checks.push_back({c.kind, static_cast<std::uint32_t>(slot), c.threshold});
      p.triggered = p.triggered || c.kind == AnimCondition::Trigger;
    }
    r.paths.push_back(p);
  }

  // An unknown source also gives -1, which matches no state, so such a path is listed nowhere
  // unless it may leave any state.
  std::vector<int> path_from(r.paths.size());
  for (std::size_t i = 0; i < r.paths.size(); ++i)
    path_from[i] = r.paths[i].from_any ? -1 : state_index(transitions[r.paths[i].transition].from);
  // Each range ends where the next begins. With states A and B, path 0 from A and path 1 from any
  // state, path_index is 0, 1, 1 and path_begin is 0, 2, 3: A owns entries 0 and 1, B owns entry
  // 2.
  r.path_begin.push_back(0);
  r.event_begin.push_back(0);
  for (std::size_t s = 0; s < states.size(); ++s) {
    for (std::size_t i = 0; i < r.paths.size(); ++i)
      if (r.paths[i].from_any || path_from[i] == static_cast<int>(s))
        r.path_index.push_back(static_cast<std::uint32_t>(i));
    r.path_begin.push_back(static_cast<std::uint32_t>(r.path_index.size()));
    // Matched by name, not by first index, so two states sharing a name both list the event.
    for (std::size_t e = 0; e < events.size(); ++e)
      if (events[e].state == states[s].name) r.event_index.push_back(static_cast<std::uint32_t>(e));
    r.event_begin.push_back(static_cast<std::uint32_t>(r.event_index.size()));
  }
  r.done = true;
  resolved = std::move(r);
  return resolved;
}

}  // namespace engine
