#pragma once
// A loaded scene: owns its entities and runs their frame. Loading another scene discards this
// one whole. The template registry keeps its entities in a scene of its own that never runs.
#include <map>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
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
  // How far game time has run past the last fixed step, as a share of a step (0 to 1): where
  // the window draws moving bodies between their last two steps.
  float fixed_step_fraction() const;

  // Creates an entity, a root unless `parent` is given.
  Entity& create(std::string name, Entity* parent = nullptr);
  // Copies `templ` (from any scene) with its subtree and components into this scene as a new
  // root at `position` and `rotation`; handles inside the template point into the copy.
  Entity& instantiate(const Entity& templ, Vec3 position, Quat rotation = Quat::identity());
  // Requests removal of `e` and its subtree `delay` seconds from now, taking effect at the end
  // of the frame it falls due in (a negative or NaN delay counts as 0). Of several requests the
  // earliest wins. Requests for an entity of another scene, or of the template registry's scene,
  // are ignored.
  void destroy(Entity& e, float delay = 0);
  // True if a removal of `e` itself is requested and has not taken effect yet.
  bool destroy_pending(const Entity& e) const;
  // True if `e` or one of its ancestors is removed at the end of this frame.
  bool removal_due(const Entity& e) const;

  // Hands every live entity whose transform, parent, active flag or layer changed since the last
  // call to `f(entity, what)` (bits Entity::kTransformChanged, kHierarchyChanged, kLayerChanged),
  // then forgets them.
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

  // True if some entity got another parent (or was created under one, or removed) since the
  // last call: the shape of the trees changed.
  bool take_parent_changes() { return std::exchange(parents_changed_, false); }

  // Root entities in creation order.
  std::vector<Entity*> roots() const;
  // Every entity, in creation order (until one is removed).
  template <class F>
  void for_each_entity(F&& f) const {
    for (auto& e : entities_) f(*e);
  }
  // Live entities, removed ones no longer counted.
  std::size_t entity_count() const { return entities_.size(); }
  // A root by name, or a path below it ("Canvas/score"); nullptr if none.
  Entity* find(std::string_view path) const;
  // Every live component of type T, in creation order. The first call for a type walks the
  // scene; after that the scene keeps the list as components come and go, so that systems can
  // ask every frame without a walk over every component.
  template <class T>
  std::vector<T*> all() const {
    const TypeList& list = type_list(typeid(T), &as_void<T>);
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& entry : list) out.push_back(static_cast<T*>(entry.second));
    return out;
  }

  // Adds a system; it takes part in the frame from its next phase on.
  void add_system(std::unique_ptr<System> s) { systems_.push_back(std::move(s)); }
  // The first system of type S, or nullptr if the scene has none.
  template <class S>
  S* system() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<S*>(s.get())) return t;
    return nullptr;
  }

  // The scene's delayed calls and routines; components reach them through invoke() and
  // start_routine().
  DelayedCalls& delayed_calls() { return calls_; }
  RoutineScheduler& routines() { return routines_; }

  // Runs on_load for components added since the last call (after a builder has set fields).
  void flush_loads();
  // Phases 2 to 10 of the frame; the Engine runs phase 1 (input) and phase 11 (drawing).
  void run_frame(float dt);
  // The UI's share alone (phase 5), for a scene whose run stands paused: its pause screen's
  // buttons act while nothing else moves.
  void run_paused_ui();

 private:
  friend class Entity;
  // The live components that are a T (by dynamic_cast), each with its T* as a void*.
  using TypeList = std::vector<std::pair<Component*, void*>>;
  using Cast = void* (*)(Component*);
  template <class T>
  static void* as_void(Component* c) {
    return const_cast<void*>(static_cast<const void*>(dynamic_cast<T*>(c)));
  }
  const TypeList& type_list(std::type_index type, Cast cast) const;
  void component_added(Component* c);
  // Loads the components from position `first` of the load list on.
  void load_from(std::size_t first);
  void entity_changed(const Entity& e);
  void entity_deactivated();
  // Something may have become active: components waiting to start are looked at again.
  void entity_may_have_woken() { woken_ = true; }
  void start_pending();
  void tick();
  void destroy_due();
  void remove_now(Entity& e);

  Engine& engine_;
  bool runs_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<Component*> components_;
  std::vector<Component*> ticking_;  // those of components_ with a frame tick, in the same order
  struct TypeIndex {
    Cast cast;
    TypeList list;
  };
  mutable std::unordered_map<std::type_index, TypeIndex> by_type_;  // see all()
  // For each concrete component class met since the lists last grew, the lists its objects go
  // in and where their T sits in them: a class's layout is fixed, so the casts of its first
  // object answer for every later one, and a fill of copies costs no cast per list.
  struct ListEntry {
    TypeIndex* index;
    std::ptrdiff_t offset;  // from the Component to its T
  };
  struct ClassLists {
    bool known = false;
    std::vector<ListEntry> entries;
  };
  mutable std::vector<ClassLists> lists_by_class_;  // by Component::class_number()
  std::vector<Component*> to_load_;
  std::vector<Component*> to_start_;
  // How many at the front of to_start_ wait on inactive entities and stay waiting until
  // something becomes active: start_pending() skips them.
  std::size_t waiting_known_ = 0;
  bool woken_ = false;
  std::vector<EntityId> changed_;                                    // see take_changed()
  std::vector<EntityId> changed_spare_;                              // reused buffer
  std::map<std::uint32_t, std::pair<EntityId, double>> to_destroy_;  // slot -> (id, due)
  DelayedCalls calls_;
  RoutineScheduler routines_;
  double fixed_accumulator_ = 0;
  bool parents_changed_ = false;  // see take_parent_changes()
};

}  // namespace engine
