#pragma once
// The process-wide slot table behind entity handles. A slot's generation goes up when its entity
// dies, so a handle kept past that reads as empty instead of dangling.
#include <cstdint>
#include <vector>

namespace engine {

class Entity;

struct EntityId {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live entity
  friend bool operator==(EntityId, EntityId) = default;
};

class EntityPool {
 public:
  // Gives `e` a fresh id.
  static EntityId add(Entity* e);
  // Frees the slot; every handle to it reads as empty from now on. Unknown ids are ignored.
  static void remove(EntityId id);
  // The live entity with this id, or nullptr.
  static Entity* find(EntityId id) {
    auto& s = slots();
    if (id.index >= s.size()) return nullptr;
    const Slot& slot = s[id.index];
    return slot.generation == id.generation ? slot.entity : nullptr;
  }

 private:
  struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
  };
  static std::vector<Slot>& slots();
  static std::vector<std::uint32_t>& free_list();
};

}  // namespace engine
