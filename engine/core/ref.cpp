/*
 * Resolves handle targets and redirects ids while the current thread has a remap table set.
 */
#include "engine/core/ref.h"

#include "engine/core/entity.h"

namespace engine::detail {

RemapTable*& active_remap() {
  thread_local RemapTable* table = nullptr;
  return table;
}

EntityId remapped(EntityId id) {
  RemapTable* table = active_remap();
  if (!table) return id;
  auto it = table->find(id.index);
  // The key is only the slot, so the whole id is compared: a stale handle to an earlier occupant
  // stays unchanged.
  return it != table->end() && it->second.first == id ? it->second.second : id;
}

Component* component_of(Entity* e, std::uint32_t index) {
  auto& cs = e->components();
  return index < cs.size() ? cs[index].get() : nullptr;
}

EntityId id_of(const Entity& e) {
  return e.id();
}

}  // namespace engine::detail
