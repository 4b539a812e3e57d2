/*
 * Each accessor walks from the component's entity to its scene and on to the engine, so a
 * component stores no service pointers of its own. All of them therefore need an attached
 * component: entity_ is null until then, in a constructor for instance.
 */
#include "engine/core/component.h"

#include <atomic>

#include "engine/core/engine.h"
#include "engine/log/log.h"

namespace engine {

Scene& Component::scene() const {
  return entity_->scene();
}
Engine& Component::engine() const {
  return scene().engine();
}
Input& Component::input() const {
  return engine().input();
}
const Time& Component::time() const {
  return engine().time();
}
Log& Component::log() const {
  return engine().log();
}
void Component::log(std::string_view line) const {
  engine().log().line(line);
}
Random& Component::random() const {
  return engine().random();
}
SettingsStore& Component::store() const {
  return engine().store();
}

Entity& Component::instantiate(const Entity& templ, Vec3 position, Quat rotation) const {
  return scene().instantiate(templ, position, rotation);
}

void Component::destroy(Entity& e, float delay) const {
  scene().destroy(e, delay);
}

// The closure built by invoke() holds a raw pointer to this component, so the component is passed
// along as the call's owner.
void Component::schedule_call(std::function<void()> fn, float delay) {
  scene().delayed_calls().schedule(*this, std::move(fn), delay);
}

// The first step runs inside start(), before the caller has the returned id.
RoutineId Component::start_routine(Routine routine) {
  return scene().routines().start(*this, std::move(routine));
}

bool Component::routine_running(RoutineId id) const {
  return scene().routines().running(id);
}

void Component::stop_routine(RoutineId id) {
  scene().routines().stop(id);
}

namespace detail {
// Atomic, so classes first met on different threads still get distinct numbers. Post-increment
// hands out the old value: 0, then 1. Numbers follow the order of first use, so they may differ
// between runs.
std::size_t next_component_class() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

EntityId entity_id_of(const Component& c, std::uint32_t& index) {
  index = c.index_in_entity();
  return c.entity().id();
}
}  // namespace detail

}  // namespace engine
