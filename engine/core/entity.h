#pragma once
// An entity of a scene: name, tag, layer, active flag, a place in the hierarchy, a local
// transform and its components. Entities are created and destroyed through their Scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/entity_pool.h"
#include "engine/math/quat.h"

namespace engine {

class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  ~Entity();

  std::string name;
  std::string tag;
  // The physics layer of this entity's own colliders (not its children's).
  int layer() const { return layer_; }
  void set_layer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    note_change(kLayerChanged);
  }

  EntityId id() const { return id_; }
  Scene& scene() const { return *scene_; }

  // Activation. An entity is active only if it and all its ancestors are.
  bool active_self() const { return active_; }
  bool active_in_hierarchy() const {
    if (!(cached_ & kActiveCached)) cache_active();
    return active_in_hierarchy_;
  }
  // Deactivating abandons the timed routines of this subtree.
  void set_active(bool active);

  // Hierarchy.
  Entity* parent() const { return parent_; }
  const std::vector<Entity*>& children() const { return children_; }
  // The topmost ancestor; the entity itself for a root.
  Entity& root();
  const Entity& root() const;
  // Moves this entity under `parent` (nullptr: a root), keeping its local transform; its
  // routines are abandoned if that makes it inactive. `parent` must be of the same scene and not
  // inside this entity's subtree (asserted).
  void set_parent(Entity* parent);
  // Creates a child (scene builders, tests).
  Entity& create_child(std::string child_name);
  // Finds a descendant by a path of names ("gun/muzzle"); nullptr if there is none.
  Entity* find(std::string_view path) const;
  // True if `other` is this entity or one of its descendants.
  bool contains(const Entity& other) const;

  // Local transform, relative to the parent.
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_position(Vec3 p) {
    local_position_ = p;
    transform_written(kPositionCached);
  }
  void set_local_rotation(Quat q) {
    local_rotation_ = q.normalized();
    transform_written(kPositionCached | kFrameCached);
  }
  void set_local_scale(Vec3 s) {
    local_scale_ = s;
    transform_written(kPositionCached | kFrameCached);
  }
  // Turns about this entity's own local axis (e.g. X to pitch a camera), by `degrees`.
  void rotate_local(Vec3 axis, float degrees);

  // World transform, derived from the chain of parents. Kept until this entity or an ancestor
  // moves, so asking again in the same frame costs nothing.
  Vec3 position() const {
    if (!(cached_ & kPositionCached)) cache_position();
    return world_position_;
  }
  Quat rotation() const {
    if (!(cached_ & kFrameCached)) cache_frame();
    return world_rotation_;
  }
  Vec3 lossy_scale() const {
    if (!(cached_ & kFrameCached)) cache_frame();
    return world_scale_;
  }
  void set_position(Vec3 world);
  void set_rotation(Quat world);
  Vec3 forward() const { return rotation() * Vec3::forward(); }
  Vec3 right() const { return rotation() * Vec3::right(); }
  Vec3 up() const { return rotation() * Vec3::up(); }
  // Local point of this entity to world space, and back.
  Vec3 transform_point(Vec3 local) const;
  Vec3 inverse_transform_point(Vec3 world) const;

  // Components. add() is for builders; the component gets on_load once the build is done.
  template <class T, class... Args>
  T& add(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  // The first component of type T on this entity, or nullptr.
  template <class T>
  T* get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // On this entity, then its descendants depth-first (inactive ones included).
  template <class T>
  T* get_in_children() const {
    if (T* t = get<T>()) return t;
    for (Entity* child : children_)
      if (T* t = child->get_in_children<T>()) return t;
    return nullptr;
  }
  // On this entity, then its ancestors.
  template <class T>
  T* get_in_parent() const {
    for (const Entity* e = this; e; e = e->parent_)
      if (T* t = e->get<T>()) return t;
    return nullptr;
  }
  // Every T on this entity and its descendants, depth-first, the entity itself first.
  template <class T>
  std::vector<T*> get_all_in_children() const {
    std::vector<T*> out;
    collect<T>(out);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // What Scene::take_changed() reports about an entity: its local transform was written, or its
  // parent or active flag changed. Either affects the entity's whole subtree.
  static constexpr std::uint8_t kTransformChanged = 1;
  static constexpr std::uint8_t kHierarchyChanged = 2;
  // This entity's own layer changed; its subtree is not concerned.
  static constexpr std::uint8_t kLayerChanged = 4;

 private:
  friend class Scene;
  explicit Entity(Scene& scene, std::string entity_name);
  // Cheap when the change is already noted, so transform writes stay inline.
  void note_change(std::uint8_t what) {
    if ((changes_ & what) != what) log_change(what);
  }
  void log_change(std::uint8_t what);
  void transform_written(std::uint8_t what) {
    forget_cached(what);
    note_change(kTransformChanged);
  }
  // Cached derived state, each kind on its own. An entity caches a kind only after its parent
  // has, so a subtree whose root holds none of it holds none below either, and forgetting can
  // stop there. A move keeps rotations and scales below (zombies only ever walk).
  static constexpr std::uint8_t kPositionCached = 1;
  static constexpr std::uint8_t kFrameCached = 2;  // rotation and scale
  static constexpr std::uint8_t kActiveCached = 4;
  static constexpr std::uint8_t kAllCached = kPositionCached | kFrameCached | kActiveCached;
  void cache_position() const;
  void cache_frame() const;
  void cache_active() const;
  void forget_cached(std::uint8_t what) {
    if (cached_ & what) forget_cached_below(what);
  }
  void forget_cached_below(std::uint8_t what);
  void attach(std::unique_ptr<Component> c);
  template <class T>
  void collect(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Entity* child : children_) child->collect<T>(out);
  }

  Scene* scene_;
  EntityId id_;
  std::size_t scene_index_ = 0;  // position in the scene's entity list
  bool active_ = true;
  Entity* parent_ = nullptr;
  std::vector<Entity*> children_;
  Vec3 local_position_{};
  Quat local_rotation_{};
  Vec3 local_scale_ = Vec3::one();
  std::uint8_t changes_ = 0;  // noted since the scene last handed this entity out
  int layer_ = 0;
  mutable std::uint8_t cached_ = 0;
  mutable bool active_in_hierarchy_ = true;
  mutable Vec3 world_position_{};
  mutable Quat world_rotation_{};
  mutable Vec3 world_scale_ = Vec3::one();
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::get() const {
  return entity_->get<T>();
}

}  // namespace engine
