#pragma once
// Generation-checked handles to entities and components. A handle to something destroyed reads
// as empty. While a template is being copied, handles that point inside the template are
// remapped to the matching part of the copy as they are copied.
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/entity_pool.h"

namespace engine {

class Entity;
class Component;

namespace detail {
// Old entity id -> new entity id, active only while a copy is being made on this thread. A
// template has a few entities, and a fill copies hundreds of them in one frame: a sorted array
// costs no allocation per entity, as a hash map's nodes did.
class RemapTable {
 public:
  void reserve(std::size_t n) { entries_.reserve(n); }
  void add(EntityId from, EntityId to) { entries_.push_back({from, to}); }
  // Orders what was added; lookups come after.
  void seal();
  // Where the copy maps `id`, or `id` itself if it is not part of the template.
  EntityId map(EntityId id) const;

 private:
  struct Entry {
    EntityId from, to;
  };
  std::vector<Entry> entries_;
};
RemapTable*& active_remap();
EntityId remapped(EntityId id);
Component* component_of(Entity* e, std::uint32_t index);
EntityId id_of(const Entity& e);
EntityId entity_id_of(const Component& c, std::uint32_t& index);
}  // namespace detail

template <class T>
class Ref {
  static constexpr bool kIsEntity = std::is_same_v<T, Entity>;

 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if (p) *this = Ref(*p);
  }
  Ref(T& p) {
    if constexpr (kIsEntity) {
      id_ = detail::id_of(p);
    } else {
      id_ = detail::entity_id_of(p, component_);
    }
  }
  Ref(const Ref& o) : id_(detail::remapped(o.id_)), component_(o.component_) {}
  Ref& operator=(const Ref& o) {
    id_ = detail::remapped(o.id_);
    component_ = o.component_;
    return *this;
  }
  // Handles to a derived component convert to handles to its base.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !kIsEntity>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  // The referenced object, or nullptr if it is gone (or was never set).
  T* get() const {
    Entity* e = EntityPool::find(id_);
    if constexpr (kIsEntity) {
      return e;
    } else {
      return e ? static_cast<T*>(detail::component_of(e, component_)) : nullptr;
    }
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Ref(); }
  // The id of the entity held (a component's entity for a component handle), live or not.
  EntityId entity_id() const { return id_; }

  friend bool operator==(const Ref& a, const Ref& b) {
    return a.id_ == b.id_ && a.component_ == b.component_;
  }

 private:
  template <class>
  friend class Ref;
  EntityId id_{};
  std::uint32_t component_ = 0;
};

}  // namespace engine
