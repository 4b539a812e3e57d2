/*
 * Redirects handles copied while a table is active: Scene::instantiate adds the id pairs, seals
 * the table, then points this thread's active_remap() at it until the components are cloned.
 */
#include "engine/core/ref.h"

#include <algorithm>

#include "engine/core/entity.h"

namespace engine::detail {

RemapTable*& active_remap() {
  thread_local RemapTable* table = nullptr;
  return table;
}

void RemapTable::seal() {
  std::sort(entries_.begin(), entries_.end(),
            [](const Entry& a, const Entry& b) { return a.from.index < b.from.index; });
}

EntityId RemapTable::map(EntityId id) const {
  auto it =
      std::lower_bound(entries_.begin(), entries_.end(), id.index,
                       [](const Entry& e, std::uint32_t index) { return e.from.index < index; });
  // The search goes by index alone, so the whole id is compared here: a handle with another
  // generation comes back unchanged.
  return it != entries_.end() && it->from == id ? it->to : id;
}

EntityId remapped(EntityId id) {
  const RemapTable* table = active_remap();
  return table ? table->map(id) : id;
}

Component* component_of(Entity* e, std::uint32_t index) {
  auto& cs = e->components();
  return index < cs.size() ? cs[index].get() : nullptr;
}

EntityId id_of(const Entity& e) {
  return e.id();
}

}  // namespace engine::detail
