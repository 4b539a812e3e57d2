#pragma once
// Turns the touching collider pairs of each step into enter, stay and exit notifications.
// A pair is two colliders, whatever bodies they belong to; it is keyed by the colliders'
// registration ids so that the order of notifications does not depend on Bullet's.
#include <cstdint>
#include <vector>

class btDispatcher;

namespace engine {
class Layers;
}

namespace engine::physics_detail {

struct ColliderRec;

enum class TouchPhase : std::uint8_t { kExit, kEnter, kStay };

struct TouchEvent {
  bool trigger;
  TouchPhase phase;
  ColliderRec* a;  // the collider registered first
  ColliderRec* b;
};

class TouchTracker {
 public:
  // Reads the pairs that touch after a step from `dispatcher`'s manifolds and appends this
  // step's notifications to `out`: trigger ones before contact ones, and within each kind
  // exits, then enters, then stays. A pair whose collider left the world or changed between
  // solid and trigger since the last step ends without an exit.
  void update(btDispatcher& dispatcher, const Layers& layers, std::vector<TouchEvent>& out);

  struct Touch {
    std::uint64_t key;
    ColliderRec* a;
    ColliderRec* b;
    std::uint32_t epoch_a, epoch_b;  // the colliders' epochs when the touch was seen
    bool trigger;
  };

 private:
  void collect(btDispatcher& dispatcher, const Layers& layers);
  void emit(bool trigger, std::vector<TouchEvent>& out);

  std::vector<Touch> previous_;
  std::vector<Touch> current_;
  std::vector<TouchEvent> stays_;  // reused buffer
};

}  // namespace engine::physics_detail
