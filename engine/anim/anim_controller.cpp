#include "engine/anim/anim_controller.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <class Map, class V>
V read(const Map& m, const std::string& name, V fallback) {
  auto it = m.find(name);
  return it == m.end() ? fallback : it->second;
}

bool from_any(const AnimController::Transition& t) {
  return t.from.empty() || t.from == "*";
}

bool has_trigger(const AnimController::Transition& t) {
  return std::any_of(t.conditions.begin(), t.conditions.end(),
                     [](auto& c) { return c.kind == AnimController::Condition::Trigger; });
}

}  // namespace

bool AnimController::get_bool(const std::string& name) const {
  return read(bools_, name, false);
}
float AnimController::get_float(const std::string& name) const {
  return read(floats_, name, 0.0f);
}
bool AnimController::trigger_set(const std::string& name) const {
  return read(triggers_, name, false);
}

const AnimController::State* AnimController::find_state(const std::string& name) const {
  for (const State& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

float AnimController::normalized_time() const {
  const State* s = find_state(current_);
  if (!s || s->length <= 0) return 1;
  float n = time_ / s->length;
  return s->loop ? n : std::min(n, 1.0f);
}

void AnimController::on_load() {
  current_ = states.empty() ? std::string() : states.front().name;
  time_ = 0;
  entering_ = true;
}

void AnimController::advance(float dt) {
  const State* s = find_state(current_);
  if (!s) return;
  const double from = time_;
  const double to = from + std::max(dt * speed, 0.0f);
  const bool from_start = entering_;
  entering_ = false;

  bool finished;
  if (s->length <= 0) {
    time_ = 0;
    finished = true;
  } else if (s->loop) {
    finished = to >= s->length;
    time_ = static_cast<float>(std::fmod(to, static_cast<double>(s->length)));
  } else {
    time_ = std::min(static_cast<float>(to), s->length);
    finished = time_ >= s->length;
  }
  // A clip that does not loop holds its last pose, so time beyond its end passes no events.
  const double reached = s->loop ? to : std::min(to, static_cast<double>(s->length));
  fire_events(*s, from, reached, from_start);
  take_transition(finished);
}

void AnimController::fire_events(const State& s, double from, double to, bool from_start) {
  // Every time an event's clip time is passed, in the order passed: a looping clip passes its
  // events once per loop. The start of the clip counts only when the state is entered.
  struct Due {
    double at;
    std::size_t index;
  };
  std::vector<Due> due;
  const double length = s.length;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const Event& e = events[i];
    if (e.state != s.name || e.time < 0 || e.time > s.length) continue;
    if (length <= 0 || !s.loop) {
      if ((e.time > from || (from_start && e.time >= from)) && e.time <= to)
        due.push_back({e.time, i});
      continue;
    }
    double k = std::max(0.0, std::floor((from - e.time) / length));
    for (double at = e.time + k * length; at <= to; at = e.time + (++k) * length)
      if (at > from || (from_start && at >= from)) due.push_back({at, i});
  }
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  // Copied first: a bound operation may change the controller's authoring.
  std::vector<Binding> calls;
  for (const Due& d : due) calls.push_back(events[d.index].call);
  for (const Binding& call : calls) call();
}

bool AnimController::holds(const Condition& c) const {
  switch (c.kind) {
    case Condition::BoolTrue:
      return get_bool(c.parameter);
    case Condition::BoolFalse:
      return !get_bool(c.parameter);
    case Condition::Trigger:
      return trigger_set(c.parameter);
    case Condition::FloatGreater:
      return get_float(c.parameter) > c.threshold;
    case Condition::FloatLess:
      return get_float(c.parameter) < c.threshold;
  }
  return false;
}

void AnimController::take_transition(bool clip_finished) {
  for (const Transition& t : transitions) {
    if (!from_any(t) && t.from != current_) continue;
    // From any state into the current one would restart it every frame while a bool holds;
    // only a trigger, which is used up, may restart a state.
    if (from_any(t) && t.to == current_ && !has_trigger(t)) continue;
    if (t.on_clip_end && !clip_finished) continue;
    if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                     [&](const Condition& c) { return holds(c); }))
      continue;
    const State* next = find_state(t.to);
    if (!next) continue;
    for (const Condition& c : t.conditions)
      if (c.kind == Condition::Trigger) triggers_[c.parameter] = false;
    current_ = next->name;
    time_ = 0;
    // Events at the very start of the new clip fire on entering it.
    fire_events(*next, 0, 0, true);
    return;
  }
}

}  // namespace engine
