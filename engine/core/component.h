#pragma once
// Base of every component: the hooks the engine calls and the services a component reaches
// through its scene. Fields of concrete components are public members set by scene builders.
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/math/quat.h"
#include "engine/time/routine.h"

namespace engine {

namespace detail {
// Numbers the component classes as they are first met, from 0.
std::size_t next_component_class();
}  // namespace detail

class Entity;
class Scene;
class Engine;
class Collider;
class Input;
class Log;
class Random;
class SettingsStore;
struct Time;

class Component {
 public:
  Component() = default;
  // Copies carry the authored fields only; the copy is not yet attached or started.
  Component(const Component&) : Component() {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Called once when the component enters a live scene (after a scene builder or a copy has
  // set its fields), whether or not its entity is active.
  virtual void on_load() {}
  // Called once before the first frame tick, in the first frame the entity is active.
  virtual void on_start() {}
  // The frame tick.
  virtual void update() {}
  // Physics notifications; `other` is the other party's collider.
  virtual void on_trigger_enter(Collider& /*other*/) {}
  virtual void on_trigger_stay(Collider& /*other*/) {}
  virtual void on_trigger_exit(Collider& /*other*/) {}
  virtual void on_contact_enter(Collider& /*other*/) {}
  virtual void on_contact_stay(Collider& /*other*/) {}
  virtual void on_contact_exit(Collider& /*other*/) {}
  // Called just before the component is deleted (its entity destroyed or its scene discarded).
  virtual void on_destroy() {}

  // Deep copy for template copies; implemented by ComponentOf<T>.
  virtual std::unique_ptr<Component> clone() const = 0;
  // False for a component without a frame tick of its own, which the scene then never visits
  // in the tick phase; implemented by ComponentOf<T>.
  virtual bool has_frame_tick() const { return true; }
  // A small number naming the object's concrete class, the same for all its objects, so that the
  // scene files a new object without hashing its type's name; implemented by ComponentOf<T>.
  // Like clone(), it names the class that applied ComponentOf: a component class derived from
  // another must apply ComponentOf itself, or its objects are filed as the base's.
  virtual std::size_t class_number() const = 0;

  // Where the component lives; only valid once it is attached (always, for game code).
  Entity& entity() const { return *entity_; }
  Scene& scene() const;
  Engine& engine() const;
  // True once on_start has run.
  bool started() const { return started_; }
  // Where this component sits in its entity's list (stable: components are never removed).
  std::uint32_t index_in_entity() const { return index_; }

  // Services, for brevity in game code.
  Input& input() const;
  const Time& time() const;
  Log& log() const;
  void log(std::string_view line) const;
  Random& random() const;
  SettingsStore& store() const;

  // Looks up a component on this component's entity.
  template <class T>
  T* get() const;

  // Copies a template entity into the scene as a new root at `position`, `rotation`.
  Entity& instantiate(const Entity& templ, Vec3 position, Quat rotation = Quat::identity()) const;
  // Requests removal of `e` (and its subtree) at the end of the frame, or `delay` seconds of
  // game time later; the earliest pending request wins. A dead entity is ignored.
  void destroy(Entity& e, float delay = 0) const;

  // Runs `method` of this component once, `delay` seconds of game time from now. Never inside
  // the current call: a delay of 0 (or below, or NaN) runs at the next pass of delayed calls.
  template <class T>
  void invoke(void (T::*method)(), float delay) {
    schedule_call([self = static_cast<T*>(this), method] { (self->*method)(); }, delay);
  }
  // Starts a timed routine owned by this component; its first step runs before this returns.
  RoutineId start_routine(Routine routine);
  // True until routine `id` finishes or is abandoned; false for an unknown id.
  bool routine_running(RoutineId id) const;
  // Abandons routine `id` (from inside itself too: it ends at its next wait); an unknown or
  // finished id is ignored.
  void stop_routine(RoutineId id);

 private:
  friend class Entity;
  friend class Scene;
  void schedule_call(std::function<void()> fn, float delay);

  Entity* entity_ = nullptr;
  std::uint32_t index_ = 0;  // position in the entity's component list
  bool loaded_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

// Gives a component its clone(): `class Foo : public ComponentOf<Foo>`.
template <class T, class Base = Component>
class ComponentOf : public Base {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<T>(static_cast<const T&>(*this));
  }
  // `&T::update` names Component's own (empty) tick unless T or a base between overrides it.
  bool has_frame_tick() const override {
    return !std::is_same_v<decltype(&T::update), void (Component::*)()>;
  }
  std::size_t class_number() const override {
    static const std::size_t number = detail::next_component_class();
    return number;
  }
};

}  // namespace engine
