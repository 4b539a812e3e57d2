/*
 * Reuses the last freed slot first and raises the generation on both add and remove: a new slot is
 * 1 when live, 2 when freed, 3 when reused.
 */
#include "engine/core/entity_pool.h"

namespace engine {

std::vector<EntityPool::Slot>& EntityPool::slots() {
  static std::vector<Slot> s;
  return s;
}

std::vector<std::uint32_t>& EntityPool::free_list() {
  static std::vector<std::uint32_t> f;
  return f;
}

EntityId EntityPool::add(Entity* e) {
  auto& s = slots();
  auto& f = free_list();
  std::uint32_t index;
  if (!f.empty()) {
    index = f.back();
    f.pop_back();
  } else {
    index = static_cast<std::uint32_t>(s.size());
    s.push_back({});
  }
  Slot& slot = s[index];
  slot.entity = e;
  ++slot.generation;
  // Wraparound skips 0, which a default EntityId holds.
  if (slot.generation == 0) ++slot.generation;
  return {index, slot.generation};
}

void EntityPool::remove(EntityId id) {
  auto& s = slots();
  // A repeated remove stops here, which keeps a slot from entering the free list twice.
  if (id.index >= s.size() || s[id.index].generation != id.generation) return;
  s[id.index].entity = nullptr;
  ++s[id.index].generation;
  if (s[id.index].generation == 0) ++s[id.index].generation;
  free_list().push_back(id.index);
}

}  // namespace engine
