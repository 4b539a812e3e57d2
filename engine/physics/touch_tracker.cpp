#include "engine/physics/touch_tracker.h"

#include <algorithm>

#include "engine/physics/pair_rules.h"
#include "engine/physics/physics_records.h"

namespace engine::physics_detail {

namespace {

// Solids that rest on each other are held a hair apart by the solver, so a contact counts
// while the gap stays under this; triggers need a true overlap.
constexpr btScalar kContactSlop = 0.01f;

bool touching(const btPersistentManifold& m, btScalar slop) {
  for (int i = 0; i < m.getNumContacts(); ++i)
    if (m.getContactPoint(i).getDistance() <= slop) return true;
  return false;
}

// A touch of the last step whose colliders are both still in the world as they were.
bool still_current(const TouchTracker::Touch& t) {
  return !t.a->dead && !t.b->dead && t.a->epoch == t.epoch_a && t.b->epoch == t.epoch_b;
}

}  // namespace

void TouchTracker::collect(btDispatcher& dispatcher, const Layers& layers) {
  current_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
    ColliderRec* a = collider_rec(m.getBody0());
    ColliderRec* b = collider_rec(m.getBody1());
    if (!a || !b || !a->in_world || !b->in_world) continue;  // a dynamic body's own pairs
    // A manifold outlives a change of the collision matrix; the rules decide, not its points.
    if (!pair_wanted(*m.getBody0(), *m.getBody1(), layers)) continue;
    bool trigger = a->trigger || b->trigger;
    if (!touching(m, trigger ? 0 : kContactSlop)) continue;
    if (a->id > b->id) std::swap(a, b);
    std::uint64_t key = std::uint64_t{a->id} << 32 | b->id;
    current_.push_back({key, a, b, a->epoch, b->epoch, trigger});
  }
  std::sort(current_.begin(), current_.end(),
            [](const Touch& x, const Touch& y) { return x.key < y.key; });
}

void TouchTracker::emit(bool trigger, std::vector<TouchEvent>& out) {
  auto find_in = [](const std::vector<Touch>& list, std::uint64_t key) {
    auto it = std::lower_bound(list.begin(), list.end(), key,
                               [](const Touch& t, std::uint64_t k) { return t.key < k; });
    return it != list.end() && it->key == key ? &*it : nullptr;
  };
  auto same = [](const Touch& x, const Touch* y) {
    return y && x.epoch_a == y->epoch_a && x.epoch_b == y->epoch_b;
  };
  for (const Touch& t : previous_) {
    if (t.trigger != trigger || !still_current(t)) continue;
    if (!same(t, find_in(current_, t.key))) out.push_back({trigger, TouchPhase::kExit, t.a, t.b});
  }
  stays_.clear();
  for (const Touch& t : current_) {
    if (t.trigger != trigger) continue;
    if (same(t, find_in(previous_, t.key)))
      stays_.push_back({trigger, TouchPhase::kStay, t.a, t.b});
    else
      out.push_back({trigger, TouchPhase::kEnter, t.a, t.b});
  }
  out.insert(out.end(), stays_.begin(), stays_.end());
}

void TouchTracker::update(btDispatcher& dispatcher, const Layers& layers,
                          std::vector<TouchEvent>& out) {
  collect(dispatcher, layers);
  emit(true, out);
  emit(false, out);
  previous_.swap(current_);
}

}  // namespace engine::physics_detail
