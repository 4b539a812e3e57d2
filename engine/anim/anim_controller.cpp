#include "engine/anim/anim_controller.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

const std::vector<AnimState> kNoStates;
const std::vector<AnimTransition> kNoTransitions;
const std::vector<AnimEvent> kNoEvents;

template <class Others>
auto* find_other(Others& others, std::string_view name) {
  for (auto& o : others)
    if (o.name == name) return &o;
  return static_cast<decltype(&others[0])>(nullptr);
}

}  // namespace

AnimController::AnimController(const AnimController& other)
    : ComponentOf(other),
      speed(other.speed),
      machine_(other.machine_),
      calls_(other.calls_),
      own_calls_(other.own_calls_),
      bound_(other.bound_),
      values_(other.values_),
      others_{other.others_[0], other.others_[1], other.others_[2]},
      current_(other.current_),
      current_name_(other.current_name_),
      time_(other.time_),
      entering_(other.entering_) {
  // The calls are copied here, while a template copy remaps them to the copy's own entities.
  if (!own_calls_ && machine_ && !machine_->events.empty()) {
    calls_.reserve(machine_->events.size());
    for (const Event& e : machine_->events) calls_.push_back(e.call);
    own_calls_ = true;
  }
}

const std::vector<AnimState>& AnimController::states() const {
  return machine_ ? machine_->states : kNoStates;
}
const std::vector<AnimTransition>& AnimController::transitions() const {
  return machine_ ? machine_->transitions : kNoTransitions;
}
const std::vector<AnimEvent>& AnimController::events() const {
  return machine_ ? machine_->events : kNoEvents;
}

AnimMachine& AnimController::edit() {
  unbind();
  if (!machine_)
    machine_ = std::make_shared<AnimMachine>();
  else if (machine_.use_count() > 1)
    machine_ = std::make_shared<AnimMachine>(*machine_);
  if (own_calls_) {
    // The machine is this controller's alone now, and so are its calls.
    std::vector<Event>& events = machine_->events;
    for (std::size_t i = 0; i < events.size() && i < calls_.size(); ++i) events[i].call = calls_[i];
    calls_.clear();
    own_calls_ = false;
  }
  machine_->resolved = {};
  return *machine_;
}

void AnimController::bind() {
  if (bound_) return;
  bound_ = true;
  if (!machine_) return;
  const AnimMachine::Resolved& r = machine_->resolve();
  for (int k = 0; k < 3; ++k) {
    std::erase_if(others_[k], [&](const Other& o) {
      const int slot = find_slot(r, static_cast<AnimParamKind>(k), o.name);
      if (slot < 0) return false;
      if (values_.size() <= static_cast<std::size_t>(slot)) values_.resize(r.slots.size(), 0.0f);
      values_[slot] = o.value;
      return true;
    });
  }
  current_ = machine_->state_index(current_name_);
}

void AnimController::unbind() {
  if (!bound_) return;
  bound_ = false;
  if (!machine_) return;
  const AnimMachine::Resolved& r = machine_->resolved;
  // While bound no slot's name is among the others, so each goes in as a name of its own.
  for (std::size_t i = 0; i < values_.size(); ++i)
    others_[static_cast<int>(r.slots[i].kind)].push_back({r.slots[i].name, values_[i]});
  values_.clear();
  if (current_ >= 0) current_name_ = machine_->states[current_].name;
  current_ = -1;
}

void AnimController::write(AnimParamKind kind, std::string_view name, float v) {
  if (bound_ && machine_) {
    const AnimMachine::Resolved& r = machine_->resolved;
    const int slot = find_slot(r, kind, name);
    if (slot >= 0) {
      if (values_.size() <= static_cast<std::size_t>(slot)) values_.resize(r.slots.size(), 0.0f);
      values_[slot] = v;
      return;
    }
  }
  auto& others = others_[static_cast<int>(kind)];
  if (Other* o = find_other(others, name))
    o->value = v;
  else
    others.push_back({std::string(name), v});
}

float AnimController::read(AnimParamKind kind, std::string_view name) const {
  if (bound_ && machine_) {
    const int slot = find_slot(machine_->resolved, kind, name);
    if (slot >= 0) return static_cast<std::size_t>(slot) < values_.size() ? values_[slot] : 0.0f;
  }
  const Other* o = find_other(others_[static_cast<int>(kind)], name);
  return o ? o->value : 0.0f;
}

const std::string& AnimController::state() const {
  return current_ >= 0 ? machine_->states[current_].name : current_name_;
}

const AnimState* AnimController::current_state() const {
  if (current_ >= 0) return &machine_->states[current_];
  if (bound_ || !machine_) return nullptr;
  const int i = machine_->state_index(current_name_);
  return i < 0 ? nullptr : &machine_->states[i];
}

float AnimController::normalized_time() const {
  const State* s = current_state();
  if (!s || s->length <= 0) return 1;
  float n = time_ / s->length;
  return s->loop ? n : std::min(n, 1.0f);
}

void AnimController::on_load() {
  bind();
  if (machine_ && !machine_->states.empty()) {
    current_ = 0;
  } else {
    current_ = -1;
    current_name_.clear();
  }
  time_ = 0;
  entering_ = true;
}

void AnimController::advance(float dt) {
  bind();
  if (current_ < 0) return;
  const State& s = machine_->states[current_];
  const float length = s.length;
  const bool loop = s.loop;
  const double from = time_;
  const double to = from + std::max(dt * speed, 0.0f);
  const bool from_start = entering_;
  entering_ = false;

  bool finished;
  if (length <= 0) {
    time_ = 0;
    finished = true;
  } else if (loop) {
    finished = to >= length;
    time_ = static_cast<float>(std::fmod(to, static_cast<double>(length)));
  } else {
    time_ = std::min(static_cast<float>(to), length);
    finished = time_ >= length;
  }
  // A clip that does not loop holds its last pose, so time beyond its end passes no events.
  const double reached = loop ? to : std::min(to, static_cast<double>(length));
  const AnimMachine::Resolved& r = machine_->resolved;
  if (r.event_begin[current_] != r.event_begin[current_ + 1])
    fire_events(current_, from, reached, from_start);
  take_transition(finished);
}

const Binding& AnimController::call_of(std::uint32_t event) const {
  return own_calls_ ? calls_[event] : machine_->events[event].call;
}

void AnimController::fire_events(int state, double from, double to, bool from_start) {
  const AnimMachine& m = *machine_;
  const AnimMachine::Resolved& r = m.resolved;
  const std::uint32_t begin = r.event_begin[state], end = r.event_begin[state + 1];
  if (begin == end) return;
  // Every time an event's clip time is passed, in the order passed: a looping clip passes its
  // events once per loop. The start of the clip counts only when the state is entered.
  struct Due {
    double at;
    std::uint32_t index;
  };
  std::vector<Due> due;
  const State& s = m.states[state];
  const double length = s.length;
  for (std::uint32_t k = begin; k < end; ++k) {
    const std::uint32_t i = r.event_index[k];
    const Event& e = m.events[i];
    if (e.time < 0 || e.time > s.length) continue;
    if (length <= 0 || !s.loop) {
      if ((e.time > from || (from_start && e.time >= from)) && e.time <= to)
        due.push_back({e.time, i});
      continue;
    }
    double n = std::max(0.0, std::floor((from - e.time) / length));
    for (double at = e.time + n * length; at <= to; at = e.time + (++n) * length)
      if (at > from || (from_start && at >= from)) due.push_back({at, i});
  }
  if (due.empty()) return;
  std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
  // Copied first: a bound operation may change the controller's authoring.
  std::vector<Binding> calls;
  calls.reserve(due.size());
  for (const Due& d : due) calls.push_back(call_of(d.index));
  for (const Binding& call : calls) call();
}

bool AnimController::all_hold(const AnimMachine::Resolved& r, const AnimMachine::Path& p) const {
  const float* values = values_.data();
  const std::size_t written = values_.size();
  for (std::uint32_t k = p.first_check; k < p.first_check + p.check_count; ++k) {
    const AnimMachine::Check& c = r.checks[k];
    const float v = c.slot < written ? values[c.slot] : 0.0f;
    bool holds = false;
    switch (c.kind) {
      case Condition::BoolTrue:
      case Condition::Trigger:
        holds = v != 0;
        break;
      case Condition::BoolFalse:
        holds = v == 0;
        break;
      case Condition::FloatGreater:
        holds = v > c.threshold;
        break;
      case Condition::FloatLess:
        holds = v < c.threshold;
        break;
    }
    if (!holds) return false;
  }
  return true;
}

void AnimController::take_transition(bool clip_finished) {
  bind();  // an event may have edited the machine
  if (current_ < 0) {
    take_transition_by_name(clip_finished);
    return;
  }
  const AnimMachine::Resolved& r = machine_->resolved;
  for (std::uint32_t k = r.path_begin[current_]; k < r.path_begin[current_ + 1]; ++k) {
    const AnimMachine::Path& p = r.paths[r.path_index[k]];
    // From any state into the current one would restart it every frame while a bool holds;
    // only a trigger, which is used up, may restart a state.
    if (p.from_any && p.to == current_ && !p.triggered) continue;
    if (p.on_clip_end && !clip_finished) continue;
    if (!all_hold(r, p)) continue;
    enter(p);
    return;
  }
}

void AnimController::take_transition_by_name(bool clip_finished) {
  // An event renamed or removed the current state: only a transition naming it, or one from any
  // state, leaves it (into a state that exists, never the current one).
  if (!machine_) return;
  const AnimMachine::Resolved& r = machine_->resolved;
  for (const AnimMachine::Path& p : r.paths) {
    if (!p.from_any && machine_->transitions[p.transition].from != current_name_) continue;
    if (p.on_clip_end && !clip_finished) continue;
    if (!all_hold(r, p)) continue;
    enter(p);
    return;
  }
}

void AnimController::enter(const AnimMachine::Path& p) {
  const AnimMachine::Resolved& r = machine_->resolved;
  for (std::uint32_t k = p.first_check; k < p.first_check + p.check_count; ++k)
    if (r.checks[k].kind == Condition::Trigger && r.checks[k].slot < values_.size())
      values_[r.checks[k].slot] = 0;
  current_ = p.to;
  time_ = 0;
  // Events at the very start of the new clip fire on entering it.
  fire_events(current_, 0, 0, true);
}

}  // namespace engine
