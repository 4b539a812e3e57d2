#pragma once
// Authored wiring that a scene editor would give as settings: an operation called at every
// frame tick (input bindings), an entity kept in another's frame, and a collider switched by
// animation events (hit windows).
#include "engine/core/binding.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/vec.h"

namespace content {

// Calls `call` at every frame tick of its entity.
class CallEveryFrame : public engine::ComponentOf<CallEveryFrame> {
 public:
  engine::Binding call;
  void update() override { call(); }
};

// Keeps its entity at `offset` in the frame of `frame`, turned as `frame` is, whatever its
// parents do in between (a hit zone that must stay level while what carries it tilts).
class KeepInFrame : public engine::ComponentOf<KeepInFrame> {
 public:
  engine::Ref<engine::Entity> frame;
  engine::Vec3 offset;
  void on_start() override { update(); }
  void update() override;
};

// Enables and disables the first collider of its entity, for animation events to bind.
class ColliderSwitch : public engine::ComponentOf<ColliderSwitch> {
 public:
  void open();
  void close();
};

}  // namespace content
