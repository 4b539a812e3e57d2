#pragma once
// A loaded scene: owns its entities and runs their frame. Loading another scene discards this
// one whole. The template registry keeps its entities in a scene of its own that never runs.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/entity.h"
#include "engine/core/system.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routine_scheduler.h"

namespace engine {

class Scene {
 public:
  // The fixed physics step, in seconds.
  static constexpr float kFixedStep = 0.02f;

  Scene(Engine& engine, bool runs);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }
  // False for the template registry's scene: nothing in it loads, starts or ticks.
  bool runs() const { return runs_; }

  // Creates an entity, a root unless `parent` is given.
  Entity& create(std::string name, Entity* parent = nullptr);
  // Copies `templ` (from any scene) with its subtree and components into this scene as a new
  // root at `position` and `rotation`; handles inside the template point into the copy.
  Entity& instantiate(const Entity& templ, Vec3 position, Quat rotation = Quat::identity());
  // Requests removal of `e` and its subtree `delay` seconds from now, taking effect at the end
  // of the frame it falls due in. Of several requests the earliest wins.
  void destroy(Entity& e, float delay = 0);
  bool destroy_pending(const Entity& e) const;
  // True if `e` or one of its ancestors is removed at the end of this frame.
  bool removal_due(const Entity& e) const;

  // Hands every live entity whose transform, parent or active flag changed since the last call
  // to `f(entity, what)` (bits Entity::kTransformChanged, kHierarchyChanged), then forgets them.
  // The physics world keeps its colliders in step with their entities through it.
  template <class F>
  void take_changed(F&& f) {
    changed_spare_.swap(changed_);
    for (EntityId id : changed_spare_) {
      Entity* e = EntityPool::find(id);
      if (!e) continue;
      std::uint8_t what = e->changes_;
      e->changes_ = 0;
      f(*e, what);
    }
    changed_spare_.clear();
  }

  // Root entities in creation order.
  std::vector<Entity*> roots() const;
  // Every entity, in creation order (until one is removed).
  template <class F>
  void for_each_entity(F&& f) const {
    for (auto& e : entities_) f(*e);
  }
  std::size_t entity_count() const { return entities_.size(); }
  // A root by name, or a path below it ("Canvas/score"); nullptr if none.
  Entity* find(std::string_view path) const;
  // Every live component of type T, in creation order.
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (Component* c : components_)
      if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }

  void add_system(std::unique_ptr<System> s) { systems_.push_back(std::move(s)); }
  template <class S>
  S* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<S*>(s.get())) return t;
    return nullptr;
  }

  DelayedCalls& delayed_calls() { return calls_; }
  RoutineScheduler& routines() { return routines_; }

  // Runs on_load for components added since the last call (after a builder has set fields).
  void flush_loads();
  // Phases 2 to 10 of the frame; the Engine runs phase 1 (input) and phase 11 (drawing).
  void run_frame(float dt);

 private:
  friend class Entity;
  void component_added(Component* c);
  void entity_changed(const Entity& e);
  void entity_deactivated();
  void start_pending();
  void tick();
  void destroy_due();
  void remove_now(Entity& e);

  Engine& engine_;
  bool runs_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<Component*> components_;
  std::vector<Component*> to_load_;
  std::vector<Component*> to_start_;
  std::vector<EntityId> changed_;                                    // see take_changed()
  std::vector<EntityId> changed_spare_;                              // reused buffer
  std::map<std::uint32_t, std::pair<EntityId, double>> to_destroy_;  // slot -> (id, due)
  DelayedCalls calls_;
  RoutineScheduler routines_;
  double fixed_accumulator_ = 0;
};

}  // namespace engine
