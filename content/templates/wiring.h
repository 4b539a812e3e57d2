#pragma once
// Authored wiring that a scene editor would give as settings: an operation called at every
// frame tick (input bindings), and a collider switched by animation events (hit windows).
#include "engine/core/binding.h"
#include "engine/core/component.h"

namespace content {

// Calls `call` at every frame tick of its entity.
class CallEveryFrame : public engine::ComponentOf<CallEveryFrame> {
 public:
  engine::Binding call;
  void update() override { call(); }
};

// Enables and disables the first collider of its entity, for animation events to bind.
class ColliderSwitch : public engine::ComponentOf<ColliderSwitch> {
 public:
  void open();
  void close();
};

}  // namespace content
